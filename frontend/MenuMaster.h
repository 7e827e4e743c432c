// The page switcher of a scene: opens pages by name, at once or through a cross-fade, keeps the
// breadcrumb path of pages ("Home/Scenarios/Scenario1") that Back climbs, and loads scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class MenuCrossFade;
class MenuView;

class MenuMaster : public engine::Behaviour {
public:
    static engine::Ref<MenuMaster> instance;
    static constexpr const char* kMusicObject = "MenuMusic";
    static constexpr const char* kMusicTemplate = "Menu/MenuMusic";

    std::string StartView;            // opened when the scene starts; Back's target at the top
    bool StartViewImmediate = false;  // without the cross-fade
    std::vector<engine::Ref<MenuView>> Views;  // empty: every page below the switcher
    engine::Ref<MenuCrossFade> CrossFade;

    std::string path;          // page names joined by '/'
    std::string previousView;  // the page open before the last switch that found its page
    engine::Ref<MenuView> MenuViewToLoad;  // waiting for the middle of the cross-fade
    engine::Ref<MenuView> ActiveMenuView;  // the page opened last (kept when a switch finds none)

    void Awake() override;
    void Start() override;

    // Through the cross-fade; a name without a page changes only the path.
    void LoadView(const std::string& ViewName);
    // At once; every other open page closes, so a name without a page leaves none open.
    void LoadViewImmediate(const std::string& ViewName);
    void Back();
    void BackImmediate();
    // The page of that name, or null.
    MenuView* GetView(const std::string& ViewName) const;
    bool IsInPath(const std::string& value) const;
    // The fade's two messages.
    void CrossFadeMiddle();
    void CrossFadeEnd();

    // Starts the activity indicator and loads the scene in place of this one.
    static void PlaySceneLevel(const std::string& Scene);

protected:
    // The path step and the lookup common to both ways of opening; true when a page was found.
    bool Prepare(const std::string& ViewName);
    // Closes the other pages and opens the waiting one.
    void Switch();
    std::vector<MenuView*> Pages() const;
    std::string BackTarget() const;
};
