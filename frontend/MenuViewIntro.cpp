// The boot page's fade, its version check and the way to the menu scene.
#include "frontend/MenuViewIntro.h"

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuViewUpdate.h"
#include "frontend/TAnalytics.h"

using Events = TAnalytics::Events;

// Runs the boot page as a small state machine that Update steps each frame: InitView picks the
// first state, timeleft counts the timed ones down, and state 3 is final. With no next page named,
// the shown state ends in CheckUpdate, which compares the stored required version with the running
// one and either loads the menu scene or opens the update page with callbacks. Awake has to find
// the panel before InitView sets its alpha; without a panel the timing runs all the same.
void MenuViewIntro::Awake() { panel.Reset(sceneObject().GetComponent<engine::Panel>()); }

void MenuViewIntro::InitView() {
    if (!sentAnalyticsEvents) {
        // A desktop has no carrier network: it is on line through its local network.
        TAnalytics::DesignEvents(Events::Online::EVENT_NAME, Events::Online::ONLINE, Events::Online::LOCAL);
        sentAnalyticsEvents = true;
    }
    Master::EnsureStarted();
    MenuView::InitView();
    engine::Time::SetTimeScale(1);
    engine::Screen::sleepTimeout = engine::Screen::kSystemSleep;
    QualitySet::Init();
    if (startVisible) {
        state = 1;
        timeleft = duration;
    } else {
        state = 0;
        timeleft = fade;
        if (engine::Panel* p = panel.get()) p->alpha = 0;
    }
    if (audioClip)
        if (MenuMaster* pages = MenuMaster::instance.get()) {
            auto* source = pages->sceneObject().GetComponent<engine::AudioSource>();
            // The sound plays from the MenuMaster's object, not from this page, and a source
            // already there is reused with its clip replaced.
            if (!source) source = &pages->sceneObject().AddComponent<engine::AudioSource>();
            source->clip = audioClip;
            // Whole samples of a 44.1 kHz clock, as the delay was always counted.
            source->PlayDelayed(static_cast<float>(static_cast<long>(audioClipDelay * 44100)) / 44100.0f);
        }
}

void MenuViewIntro::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Panel* p = panel.get();
    switch (state) {
        case 0:
            if (timeleft >= 0) {
                // With a fade of 0.5 and 0.3 s left, alpha is (0.5 - 0.3) / 0.5 = 0.4. A fade of 0
                // skips the division, and the end of the state sets alpha to 1 outright.
                if (p && fade > 0) p->alpha = (fade - timeleft) / fade;
                timeleft -= dt;
            } else {
                if (p) p->alpha = 1;
                state = 1;
                timeleft = duration;
            }
            break;
        case 1:
            if (timeleft >= 0) {
                timeleft -= dt;
            } else if (nextView.empty()) {
                // Set before the call, so the following frames fall to the default case and the
                // check runs once.
                state = 3;
                MenuUtils::StartActivityIndicator();
                CheckUpdate();
            } else {
                state = 2;
                timeleft = fade;
            }
            break;
        case 2:
            if (timeleft >= 0) {
                if (p && fade > 0) p->alpha = timeleft / fade;
                timeleft -= dt;
            } else {
                state = 3;
                if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate(nextView);
            }
            break;
        default: break;
    }
}

// Reads one character at a time, with -1 marking a component that has no digit yet. In "1..2" the
// second dot finds -1 and the text is refused; the same mark after the loop refuses "" and "1.".
std::optional<std::vector<int>> MenuViewIntro::ParseVersion(const std::string& text) {
    std::vector<int> parts;
    long value = -1;  // -1: no digit yet in this component
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 1000000000) return std::nullopt;
        } else if (c == '.' && value >= 0) {
            parts.push_back(static_cast<int>(value));
            value = -1;
        } else {
            return std::nullopt;
        }
    }
    if (value < 0) return std::nullopt;  // empty, or ending on a dot
    parts.push_back(static_cast<int>(value));
    return parts;
}

// Components compare as numbers, so 1.10 comes after 1.9 (10 against 9), and the first difference
// decides.
int MenuViewIntro::CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool MenuViewIntro::UpdateRequired(const std::string& required, const std::string& running) {
    const auto need = ParseVersion(required);
    const auto have = ParseVersion(running);
    if (!need) {
        engine::Log::Warning("the required version '" + required + "' is not a version: no update is asked for");
        return false;
    }
    if (!have) {
        engine::Log::Warning("the running version '" + running + "' is not a version: no update is asked for");
        return false;
    }
    // Running 1.2.9 against required 1.3: the second components 2 and 3 differ, giving -1 and so
    // true. An equal or newer version gives false.
    return CompareVersions(*have, *need) < 0;
}

void MenuViewIntro::CheckUpdate() {
    engine::Log::Info("********CHECK UPDATE********");
    const std::string running = Master::Version();
    // The running version is the default, so with no stored requirement the two are equal and the
    // menu loads.
    const std::string required = engine::Prefs::GetString("REQUIRED_VERSION", running);
    engine::Log::Info("requiredVersion " + required);
    engine::Log::Info("Master.Version " + running);
    engine::Log::Info("confronto " + required + " " + running);
    if (!UpdateRequired(required, running)) {
        LoadMenuScene();
        return;
    }
    MenuUtils::StopActivityIndicator();
    const bool mandatory = engine::Prefs::GetString("REQUIRED_VERSION_MANDATORY", "NO") == "YES";
    TAnalytics::DesignEvents(Events::Update::EVENT_NAME, Events::Update::VIEW);
    MenuMaster* pages = MenuMaster::instance.get();
    if (!pages) return;
    pages->LoadViewImmediate(kUpdatePage);
    // Read back after LoadViewImmediate, so the page must already be the active one; the cast
    // gives null for a page of another type.
    auto* update = dynamic_cast<MenuViewUpdate*>(pages->ActiveMenuView.get());
    if (!update || !update->IsOpen()) {
        // A boot scene without its update page must not strand the player on the boot page.
        engine::Log::Warning("no update page in the boot scene: on to the menu");
        LoadMenuScene();
        return;
    }
    // Confirming opens the link but loads no scene here; only the other callback goes on to the
    // menu.
    auto confirm = [] {
        LinkOpener::Open(engine::Prefs::GetString("MarketUrl", MenuViewUpdate::kDefaultStoreUrl));
        TAnalytics::DesignEvents(Events::Update::EVENT_NAME, Events::Update::CONFIRM);
    };
    auto later = [] {
        TAnalytics::DesignEvents(Events::Update::EVENT_NAME, Events::Update::LATER);
        LoadMenuScene();
    };
    // On a phone a mandatory update holds the game until it is installed; on the desktop the
    // player installs it when he likes, so there is always a way on.
    const bool blocking = mandatory && Master::IsMobile();
    // An empty callback is what withholds the way on; the mandatory flag is passed as it is, on a
    // desktop too.
    update->Init(mandatory, confirm, blocking ? MenuViewUpdate::Callback() : later);
    update->ShowVersions(running, required);
}

void MenuViewIntro::LoadMenuScene() {
    MenuUtils::StopActivityIndicator();
    MenuMaster::PlaySceneLevel(kMenuScene);
}
