// The boot page: starts the application state, fades in, stays a moment, then either opens the
// next page or checks the running version against the one the remote configuration requires
// and loads the menu scene (through the update page when an update is due).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class AudioClip;
class Panel;
}  // namespace engine

class MenuViewIntro : public MenuView {
public:
    static constexpr const char* kMenuScene = "menu";
    static constexpr const char* kUpdatePage = "Update";

    std::string nextView;  // empty: version check and the menu scene
    float duration = 1;    // seconds fully shown
    float fade = 0.5f;     // seconds of each fade
    bool startVisible = false;
    std::shared_ptr<engine::AudioClip> audioClip;
    float audioClipDelay = 0;
    engine::Ref<engine::Panel> panel;
    int state = 0;  // 0 fading in, 1 shown, 2 fading out, 3 done
    float timeleft = 0;
    static inline bool sentAnalyticsEvents = false;

    void Awake() override;
    void InitView() override;
    void Update() override;

    // The version check of the end of the shown state.
    void CheckUpdate();
    static void LoadMenuScene();

    // "1.2.10" as {1, 2, 10}; nothing for an empty text or one with anything but digits and
    // dots between numbers.
    static std::optional<std::vector<int>> ParseVersion(const std::string& text);
    // Component by component, a missing component counting as 0 ("1.2" equals "1.2.0").
    static int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);
    // True when `running` is older than `required`; a required text that is no version asks
    // for nothing (logged), and so does a running version that is none.
    static bool UpdateRequired(const std::string& required, const std::string& running);
};
