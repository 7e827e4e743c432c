// The page switcher of a scene: opens pages by name, at once or with a cross-fade, and starts the
// loading of a level scene.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class MenuView;

class MenuMaster : public engine::Behaviour {
public:
    static constexpr float kCrossFadeTime = 0.3f;  // s of real time

    static engine::Ref<MenuMaster> instance;

    engine::Ref<MenuView> ActiveMenuView;
    std::string ViewPath;       // the path of pages opened ("Start", "Pause/Settings" ...)
    float crossFadeLeft = 0;    // a cross-fade runs while above 0

    void Awake() override;
    void Update() override;

    // Opens the named page with the cross-fade.
    void LoadView(const std::string& ViewName);
    // Opens it at once; every other page closes; an unknown name leaves no page open.
    void LoadViewImmediate(const std::string& ViewName);
    // The page of that name below the switcher (inactive ones included), or null.
    MenuView* FindView(const std::string& name) const;

    // Starts the activity indicator and loads the scene.
    static void PlaySceneLevel(const std::string& Scene);
};
