// The settings page "Settings": five panels (profile, system, controls, audio, information)
// switched by the page's own fade; quality, sound, radio and music switches, music volume,
// control sensitivity, pilot name, landing statistics, a slide to reset all progress, and the
// links. Values come from Master on opening and go back through its setters on Home; the
// quality level is stored as soon as its slider moves.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Button;
class Culture;
class InputField;
class Label;
class Slider;
}  // namespace engine
class MenuCrossFade;

class MenuViewSettings : public MenuView {
public:
    static constexpr const char* kPanelNames[] = {"Profile", "System", "Controls", "Audio", "Info"};
    // The link addresses are settings: each key below overrides the address beside it.
    struct Link {
        const char* key;
        const char* address;
    };
    static constexpr Link kOrganisationLink{"LinkOrganisation", "https://ondavar.example/navy-league"};
    static constexpr Link kCharityLink{"LinkCharity", "https://ondavar.example/sea-rescue-fund"};
    static constexpr Link kWebLink{"LinkWeb", "https://ondavar.example/"};
    static constexpr Link kSocialLink{"LinkSocial", "https://ondavar.example/community"};
    static constexpr Link kVideoLink{"LinkVideo", "https://ondavar.example/videos"};
    static constexpr const char* kDefaultPrivacyLink = "https://ondavar.example/privacy";

    std::vector<engine::Ref<engine::SceneObject>> Panels;
    engine::Ref<MenuCrossFade> CrossFade;
    engine::Ref<engine::SceneObject> Keys;
    engine::Ref<engine::Slider> SldMaster, SldRadio, SldMusic, SldMusicVolume;
    engine::Ref<engine::SceneObject> Quality;
    engine::Ref<engine::Slider> SldReset, SldQuality;
    engine::Ref<engine::Label> LblQuality;
    engine::Ref<engine::Slider> SldSensitivity;
    engine::Ref<engine::InputField> InpPilot;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Button> BtnAchievements, BtnLeaderboards;
    engine::Ref<engine::SceneObject> TestReporter;
    engine::Ref<engine::Label> LabelResult;
    engine::Ref<engine::SceneObject> ActivePanel, nextPanel;
    std::string originalQuality;

    static MenuViewSettings& Build(engine::SceneObject& ui);

    void Awake() override;
    void InitView() override;

    void Profile();
    void System();
    void Controls();
    void Audio();
    void Info();
    void CrossFadeMiddle();
    void QualityChanged();
    void Reset();
    void Home();
    void Achievements();
    void Leaderboards();
    void Rate();
    void Nautera();
    void ffc();
    void Web();
    void FB();
    void Video();
    void Privacy();

    // The slider position (0 low, 1 medium, 2 full) of a slider value: halves go to even.
    static int QualityPosition(float value);
    static const char* QualityName(int position);
    // The eight lines of the landing statistics from the stored counters.
    static std::string StatisticsText(const engine::Culture& integers);
    static std::string LinkAddress(const Link& link);

private:
    void ShowPanel(const char* name);
    void FadeTo(const char* name);
    void Save();
};
