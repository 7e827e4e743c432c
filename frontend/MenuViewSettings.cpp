// The settings page: its layout, the panels and their fade, and the handlers.
#include "frontend/MenuViewSettings.h"

#include <cmath>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Ui.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/MenuViewUpdate.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

namespace {

const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

void SetSlider(const Ref<Slider>& s, float v) {
    if (Slider* slider = s.get()) slider->SetValue(v);
}
// A missing slider reads as 0, which Save would store as off or as zero volume.
float SliderValue(const Ref<Slider>& s) { return s ? s->value() : 0; }
// The exact comparison suits two-step switches, which InitView sets to exactly 0 or 1.
bool SliderOn(const Ref<Slider>& s) { return SliderValue(s) == 1; }

// A captioned slider on a panel: the caption (a localisation key) above the track; an on/off
// switch is a short one.
Slider& SettingSlider(SceneObject& panel, const char* name, const char* caption, float y, int steps,
                      std::function<void()> onChange) {
    // The caption sits at y and the track 56 below it, so one y moves the pair together.
    Label& text = Text(panel, (std::string(name) + "Caption").c_str(), kTopLeft, {60, y}, {560, 34}, 24);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey(caption);
    Slider& s = AddSlider(panel, name, {60, y - 56}, steps, std::move(onChange));
    if (steps == 2)
        if (auto* track = s.sceneObject().GetComponent<Widget>()) track->size.x = 120;
    return s;
}

// The name matters beyond layout: ShowPanel and FadeTo find a panel by it, and it is what the
// "LastSettings" preference stores.
SceneObject& AddPanel(SceneObject& frame, const char* name) {
    SceneObject& p = frame.CreateChild(name);
    p.AddComponent<Widget>().Stretch();
    return p;
}

}  // namespace

MenuViewSettings& MenuViewSettings::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Settings");
    auto& page = body.parent()->AddComponent<MenuViewSettings>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "CATANIA");
    Ref<MenuViewSettings> ref(&page);
    // Wraps a page method as a button or slider handler that does nothing once the page reference
    // is empty.
    auto call = [ref](void (MenuViewSettings::*m)()) {
        return [ref, m] {
            if (MenuViewSettings* p = ref.get()) (p->*m)();
        };
    };
    Label& heading = Text(body, "Heading", kTop, {0, -24}, {800, 56}, 40);
    heading.SetAlignment(TextAlign::Center);
    heading.sceneObject().AddComponent<LocalizedLabel>().SetKey("SETTINGS_TITLE");

    // The panel buttons down the left, home below them.
    static constexpr const char* kCaptions[] = {"SETTINGS_PROFILE", "SETTINGS_SYSTEM", "SETTINGS_CONTROLS",
                                                "SETTINGS_AUDIO", "SETTINGS_INFO"};
    // Matched by index with kPanelNames and kCaptions, so the three lists must keep the same
    // order.
    void (MenuViewSettings::*const kOpen[])() = {&MenuViewSettings::Profile, &MenuViewSettings::System,
                                                  &MenuViewSettings::Controls, &MenuViewSettings::Audio,
                                                  &MenuViewSettings::Info};
    std::vector<Button*> column;
    // Buttons are 70 apart, from -150 down to -430, and home follows at -520 with a wider gap.
    // Each button bears its panel's name, which is how ShowPanel finds the button to select.
    for (int i = 0; i < 5; ++i) {
        Button& b = AddButton(body, kPanelNames[i], kCaptions[i], kTopLeft, {170, -150.0f - 70 * i}, {260, 56},
                              call(kOpen[i]));
        column.push_back(&b);
    }
    Button& home = AddButton(body, "BtnHome", "page_back", kTopLeft, {170, -150.0f - 70 * 5 - 20}, {260, 56},
                             call(&MenuViewSettings::Home));
    column.push_back(&home);
    LinkColumn(column);
    page.FirstControlFocus.Reset(&column.front()->sceneObject());

    // The panels share one frame, which the page's own fade dips between them.
    Sprite& frameBox = Box(body, "Frame", {1, 0.5f}, {-40, -30}, {860, 600});
    SceneObject& frame = frameBox.sceneObject();
    auto& fadePanel = frame.AddComponent<Panel>();
    // The fade acts on the frame's Panel but reports to the page object, where Awake registers the
    // answer to "CrossFadeMiddle". That answer does the actual switch of panels.
    auto& fade = frame.AddComponent<MenuCrossFade>();
    fade.ModeIn = true;
    fade.Target.Reset(&page.sceneObject());
    fade.panel.Reset(&fadePanel);
    fade.SetEnabled(false);
    page.CrossFade.Reset(&fade);

    SceneObject& profile = AddPanel(frame, "Profile");
    Label& pilotCaption = Text(profile, "PilotCaption", kTopLeft, {60, -40}, {560, 34}, 24);
    pilotCaption.sceneObject().AddComponent<LocalizedLabel>().SetKey("SETTINGS_PILOT");
    Sprite& inputBox = Box(profile, "InpPilot", kTopLeft, {60, -84}, {460, 48}, Color(0.1f, 0.16f, 0.26f, 1));
    Label& inputText = Text(inputBox.sceneObject(), "Text", kTopLeft, {12, -8}, {436, 36}, 26);
    auto& input = inputBox.sceneObject().AddComponent<InputField>();
    input.label.Reset(&inputText);
    input.maxLength = 20;
    inputBox.sceneObject().AddComponent<UiKeyNavigation>();
    page.InpPilot.Reset(&input);
    Label& statsCaption = Text(profile, "StatsCaption", kTopLeft, {60, -160}, {560, 34}, 24);
    statsCaption.sceneObject().AddComponent<LocalizedLabel>().SetKey("SETTINGS_STATS");
    // The names are one multi-line text beside LabelResult, with the same top and font size. The
    // localised text needs the same eight lines, in the same order, as StatisticsText writes.
    Label& statNames = Text(profile, "StatNames", kTopLeft, {60, -200}, {460, 250}, 20);
    statNames.sceneObject().AddComponent<LocalizedLabel>().SetKey("SETTINGS_STATS_LINES");
    page.LabelResult.Reset(&Text(profile, "LabelResult", kTopLeft, {380, -200}, {160, 250}, 20));
    page.LabelResult->SetAlignment(TextAlign::Right);
    // A slider serves as the confirmation: Reset acts only when it has been pushed all the way to
    // 1, so a stray touch does nothing.
    page.SldReset.Reset(&SettingSlider(profile, "SldReset", "SETTINGS_RESET", -460, 0, call(&MenuViewSettings::Reset)));
    page.Panels.emplace_back(&profile);

    SceneObject& system = AddPanel(frame, "System");
    SceneObject& quality = system.CreateChild("Quality");
    quality.AddComponent<Widget>().Stretch();
    page.Quality.Reset(&quality);
    // Three steps give the values 0, 0.5 and 1, which QualityPosition turns into 0, 1 and 2.
    page.SldQuality.Reset(
        &SettingSlider(quality, "SldQuality", "SETTINGS_QUALITY", -40, 3, call(&MenuViewSettings::QualityChanged)));
    page.LblQuality.Reset(&Text(quality, "LblQuality", kTopLeft, {560, -80}, {280, 36}, 22));
    Button& keys = AddButton(system, "BtnKeys", "SETTINGS_KEYS", kTopLeft, {190, -220}, {260, 56}, [] {
        if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Keys");
    });
    page.Keys.Reset(&keys.sceneObject());
    page.Panels.emplace_back(&system);

    SceneObject& controls = AddPanel(frame, "Controls");
    // The handler is empty because the value is not applied while sliding; Save reads it when the
    // player leaves through Home.
    page.SldSensitivity.Reset(&SettingSlider(controls, "SldSensitivity", "SETTINGS_SENSITIVITY", -40, 0, [] {}));
    page.Panels.emplace_back(&controls);

    SceneObject& audio = AddPanel(frame, "Audio");
    // The audio controls work the same way: they change nothing by themselves and are read
    // together in Save.
    page.SldMaster.Reset(&SettingSlider(audio, "SldMaster", "SETTINGS_SOUND", -40, 2, [] {}));
    page.SldRadio.Reset(&SettingSlider(audio, "SldRadio", "SETTINGS_RADIO", -150, 2, [] {}));
    page.SldMusic.Reset(&SettingSlider(audio, "SldMusic", "SETTINGS_MUSIC", -260, 2, [] {}));
    page.SldMusicVolume.Reset(&SettingSlider(audio, "SldMusicVolume", "SETTINGS_MUSIC_VOLUME", -370, 0, [] {}));
    page.Panels.emplace_back(&audio);

    SceneObject& info = AddPanel(frame, "Info");
    page.Title.Reset(&Text(info, "Title", kTop, {0, -30}, {780, 44}, 30));
    page.Title->SetAlignment(TextAlign::Center);
    struct InfoButton {
        const char* name;
        const char* caption;
        void (MenuViewSettings::*handler)();
    };
    // The order sets the place in the grid, and the last two entries are also picked by index
    // below. An entry inserted before them means changing those indices.
    const InfoButton kInfo[] = {
        {"BtnRate", "SETTINGS_RATE", &MenuViewSettings::Rate},
        {"BtnNautera", "SETTINGS_ORGANISATION", &MenuViewSettings::Nautera},
        {"BtnCharity", "SETTINGS_CHARITY", &MenuViewSettings::ffc},
        {"BtnWeb", "SETTINGS_WEB", &MenuViewSettings::Web},
        {"BtnSocial", "SETTINGS_SOCIAL", &MenuViewSettings::FB},
        {"BtnVideo", "SETTINGS_VIDEO", &MenuViewSettings::Video},
        {"BtnPrivacy", "SETTINGS_PRIVACY", &MenuViewSettings::Privacy},
        {"BtnAchievements", "SETTINGS_ACHIEVEMENTS", &MenuViewSettings::Achievements},
        {"BtnLeaderboards", "SETTINGS_LEADERBOARDS", &MenuViewSettings::Leaderboards},
    };
    std::vector<Button*> infoButtons;
    // Two columns filled row by row: entry 5 lands at x 200, y 180 - 80 * 2 = 20, and entry 8
    // starts a fifth row at x -200, y -140.
    for (size_t i = 0; i < std::size(kInfo); ++i) {
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        const float y = 180.0f - 80 * static_cast<float>(i / 2);
        Button& b = AddButton(info, kInfo[i].name, kInfo[i].caption, kCentre, {x, y}, {360, 56}, call(kInfo[i].handler));
        infoButtons.push_back(&b);
    }
    LinkRow(infoButtons);
    // Positions 7 and 8 are the achievements and leaderboards entries of kInfo.
    page.BtnAchievements.Reset(infoButtons[7]);
    page.BtnLeaderboards.Reset(infoButtons[8]);
    page.Panels.emplace_back(&info);
    return page;
}

void MenuViewSettings::Awake() {
    MenuView::Awake();
    // The crossfade reaches the page by message name, so this string must match what the fade
    // sends; otherwise the old panel would stay.
    AnswerMessage("CrossFadeMiddle", std::function<void()>([this] { CrossFadeMiddle(); }));
}

// Maps a slider value from 0 to 1 onto three positions: 0.5 gives 1, and 0.8 gives 1.6, rounded to
// 2.
int MenuViewSettings::QualityPosition(float value) { return RoundToInt(2 * value); }

// Positions of 2 and above count as full and those below 1 as low, so no input is without a name.
const char* MenuViewSettings::QualityName(int position) {
    return position >= 2 ? QualitySet::kFull : position == 1 ? QualitySet::kMedium : QualitySet::kLow;
}

// Builds eight lines: success percentage, good landings, the remainder, the four wires and the
// airbase. With 40 landings, 10 on the airbase and 5, 10, 8 and 2 on the wires, good is 35, so the
// text starts 87.5, 35, 5.
std::string MenuViewSettings::StatisticsText(const Culture& integers) {
    const int total = Prefs::GetInt("StatTotalLandings");
    const int airbase = Prefs::GetInt("StatLandingsAirbase");
    int wires[4];
    for (int i = 0; i < 4; ++i) wires[i] = Prefs::GetInt("StatLandingsWire" + std::to_string(i + 1));
    // Summed wide: stored counters are outside input and must not overflow.
    const long long good = static_cast<long long>(airbase) + wires[0] + wires[1] + wires[2] + wires[3];
    // No landings, or a negative stored total, gives a plain 0 and avoids the division.
    std::string text = total <= 0 ? "0\n"
                                  : Format(Culture::Invariant(), "{0:0.##}\n",
                                           static_cast<double>(good) / total * 100);
    for (long long n : {good, total - good, static_cast<long long>(wires[0]), static_cast<long long>(wires[1]),
                        static_cast<long long>(wires[2]), static_cast<long long>(wires[3])})
        text += Format(integers, "{0:#,##0}\n", n);
    // The last line has no line break, so the label gets no empty ninth line.
    text += Format(integers, "{0:#,##0}", airbase);
    return text;
}

// An address stored in the preferences under the link's key wins; the built-in one is the
// fallback.
std::string MenuViewSettings::LinkAddress(const Link& link) { return Prefs::GetString(link.key, link.address); }

// Loads the stored settings into the controls each time the page opens. Save writes them all back,
// so a control left unfilled here would overwrite its setting with whatever it last held.
void MenuViewSettings::InitView() {
    MenuView::InitView();
    if (SceneObject* q = Quality.get()) q->SetActive(true);
    // Kept as the level on entry, so Save can tell whether the quality really changed.
    originalQuality = Prefs::GetString("DetailLevel", QualitySet::kLow);
    // A stored name that matches none of the three levels leaves the slider where it was, while
    // the label still shows that name.
    if (originalQuality == QualitySet::kLow) SetSlider(SldQuality, 0);
    else if (originalQuality == QualitySet::kMedium) SetSlider(SldQuality, 0.5f);
    else if (originalQuality == QualitySet::kFull) SetSlider(SldQuality, 1);
    if (Label* l = LblQuality.get()) l->SetText(originalQuality);

    // All panels are hidden first because ShowPanel only turns one on and never turns another off.
    for (const auto& p : Panels)
        if (SceneObject* o = p.get()) o->SetActive(false);
    // Cleared so that the test below can tell whether ShowPanel found the stored name.
    ActivePanel = {};
    ShowPanel(Prefs::GetString("LastSettings", "Profile").c_str());
    if (!ActivePanel) ShowPanel("Profile");  // a stored name of no panel
    if (SceneObject* k = Keys.get()) k->SetActive(Master::InputKeyboard());

    SetSlider(SldMaster, Master::SoundOn() ? 1 : 0);
    SetSlider(SldRadio, Master::AudioRadioEnabled() ? 1 : 0);
    SetSlider(SldMusic, Master::MusicEnabled() ? 1 : 0);
    SetSlider(SldMusicVolume, Master::MusicVolume());
    SetSlider(SldSensitivity, Master::Sensitivity());
    if (InputField* in = InpPilot.get()) in->SetValue(Master::Username());
    // Back to 0 on each opening, so an earlier confirmation does not stay set.
    SetSlider(SldReset, 0);
    if (Label* t = Title.get()) t->SetText(Master::ProductName() + " " + Master::Version());
    if (Label* r = LabelResult.get()) r->SetText(StatisticsText(Master::AppCulture()));
}

// Shows a panel at once, without a fade and without storing its name; used on opening, while the
// buttons go through FadeTo. An unknown name changes nothing.
void MenuViewSettings::ShowPanel(const char* name) {
    for (const auto& p : Panels) {
        SceneObject* o = p.get();
        if (!o || o->name() != name) continue;
        ActivePanel.Reset(o);
        o->SetActive(true);
        if (Master::InputKeyboard()) {
            // The panel's button on the page gets the selection.
            if (Transform* button = Main ? Master::FindInChildrens(Main->transform(), name) : nullptr)
                sceneObject().scene().runtime().System<UiSystem>().Select(&button->sceneObject());
        }
        return;
    }
}

void MenuViewSettings::Profile() { FadeTo("Profile"); }
void MenuViewSettings::System() { FadeTo("System"); }
void MenuViewSettings::Controls() { FadeTo("Controls"); }
void MenuViewSettings::Audio() { FadeTo("Audio"); }
void MenuViewSettings::Info() {
    if (SceneObject* t = TestReporter.get()) t->SetActive(false);
    FadeTo("Info");
}

// Only notes the wanted panel and starts the fade; CrossFadeMiddle makes the switch while the
// frame is faded. A second press before that point replaces the choice, so the later one is shown.
void MenuViewSettings::FadeTo(const char* name) {
    // Cleared first, so a name without a panel does not bring up the one chosen before.
    nextPanel = {};
    for (const auto& p : Panels)
        if (SceneObject* o = p.get(); o && o->name() == name) {
            nextPanel.Reset(o);
            break;
        }
    if (MenuCrossFade* fade = CrossFade.get()) fade->CrossFade();
    else CrossFadeMiddle();  // no fade: switch at once
}

// The old panel is hidden before the new one is shown. That order also covers choosing the open
// panel again: it is turned off, then on, and ends up visible.
void MenuViewSettings::CrossFadeMiddle() {
    if (SceneObject* a = ActivePanel.get()) a->SetActive(false);
    ActivePanel = nextPanel;
    if (SceneObject* a = ActivePanel.get()) {
        a->SetActive(true);
        // InitView reads this name to reopen the page on the same panel.
        Prefs::SetString("LastSettings", a->name());
    }
}

// The level is stored and shown at once, but the quality set is not rebuilt until Save, so trying
// several steps costs nothing.
void MenuViewSettings::QualityChanged() {
    const char* name = QualityName(QualityPosition(SliderValue(SldQuality)));
    Prefs::SetString("DetailLevel", name);
    if (Label* l = LblQuality.get()) l->SetText(name);
}

void MenuViewSettings::Reset() {
    if (SliderValue(SldReset) != 1) return;
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Reset");
}

// Moves the controls into the game's settings in one go. It depends on InitView having filled
// them.
void MenuViewSettings::Save() {
    Master::SetSoundOn(SliderOn(SldMaster));
    Master::SetMusicEnabled(SliderOn(SldMusic));
    Master::SetMusicVolume(SliderValue(SldMusicVolume));
    Master::SetAudioRadioEnabled(SliderOn(SldRadio));
    Prefs::SetString("AudioRadioEnabled", SliderOn(SldRadio) ? "1" : "0");
    Master::SetSensitivity(SliderValue(SldSensitivity));
    if (InputField* in = InpPilot.get()) Master::SetUsername(in->value());
    // QualityChanged has already stored the new level, so this compares it with the one on entry.
    // Going from low to full and back to low skips the Init.
    if (Prefs::GetString("DetailLevel", QualitySet::kLow) != originalQuality) QualitySet::Init();
}

// Saving comes first, while the page's controls still hold the player's values.
void MenuViewSettings::Home() {
    Save();
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

// Without the platform's games service its screens are the log lines of what it holds.
void MenuViewSettings::Achievements() { Log::Info("games service: the achievements screen is not available here"); }
void MenuViewSettings::Leaderboards() { Log::Info("games service: the leaderboards screen is not available here"); }

// A store address in the preferences takes precedence over the built-in default.
void MenuViewSettings::Rate() { LinkOpener::Open(Prefs::GetString("MarketUrl", MenuViewUpdate::kDefaultStoreUrl)); }
void MenuViewSettings::Nautera() { LinkOpener::Open(LinkAddress(kOrganisationLink)); }
void MenuViewSettings::ffc() { LinkOpener::Open(LinkAddress(kCharityLink)); }
void MenuViewSettings::Web() { LinkOpener::Open(LinkAddress(kWebLink)); }
// A desktop has no app of the social network to take an app link: its web page opens.
void MenuViewSettings::FB() { LinkOpener::Open(LinkAddress(kSocialLink)); }
void MenuViewSettings::Video() { LinkOpener::Open(LinkAddress(kVideoLink)); }
void MenuViewSettings::Privacy() { LinkOpener::Open(Prefs::GetString("PRIVACY_LINK", kDefaultPrivacyLink)); }
