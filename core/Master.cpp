// The application state: start-up on first use, settings kept in the preferences store,
// language and cultures, catalogues and the small helpers used everywhere.
#include "core/Master.h"

#include "core/PlayBox.h"
#include "core/SelectByIds.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Culture.h"
#include "engine/DeviceInfo.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using engine::Log;
using engine::Prefs;

namespace {

// A literal, not a std::string: a static initialiser elsewhere may ask for the version first.
constexpr const char* kVersion = "1.0.0";
// Lower-case, because ChooseLanguage compares them with the lowered system name. A language added
// here also needs a branch in initCulture, or its numbers are shown in the en-US culture.
const char* const kLanguages[] = {"english", "italian", "french", "german", "spanish"};

// The fields with the values they take before the start-up steps change some of them.
struct State {
    bool started = false;
    eMarket market = eMarket::GOOGLE;
    bool replay = false;
    std::string activeMenu;
    eGameState gameState = eGameState::MENU;
    std::string scenario = "TARANTO";
    int homeMenuSlide = 0;
    // Empty until a play item is chosen, so readers test it first, as Manager::Awake and
    // AnalyticsMissionID do.
    std::shared_ptr<PlayBox> selectedPlayBox;
    AircraftList aircrafts, aircraftsAvailable;
    ScenarioList scenarios, scenariosAvailable;
    std::string aircraft = "HAR";
    std::string weatherEngine = "settings";
    // Both stay null until initCulture runs, and SysCulture and AppCulture dereference them
    // without a check. Start-up must therefore set them before any step or hook that formats a
    // number.
    const engine::Culture* sysCulture = nullptr;
    const engine::Culture* appCulture = nullptr;
    std::string currentLanguage = "english";
    bool introMusicPlayed = false;
    bool requestAutoSetMap = true;
    bool inputKeyboard = false;
    bool isMobile = false;
    bool audioRadioEnabled = true;
    bool isTablet = false;
    bool socialAuthenticationEnabled = true;

    // These starting values are not the defaults that LoadPrefs passes to the store. Where a
    // setter goes through Change, the gap decides whether the first load writes the key: control
    // mode goes from 0 to 2 and is stored, camera view stays 0 and is not.
    int controlMode = 0;
    std::string username;
    bool paused = false;
    bool soundOn = true;
    int cameraView = 0;
    float sensitivity = 0;
    float musicVolume = 0;
    bool musicEnabled = false;

    // Kept here as well as in the audio system, so the volume is known even while no runtime
    // exists.
    float listenerVolume = 1;
    float uiSoundVolume = 1;
    float menuMusicVolume = 0;
};

// A function-local static is built on the first call, so code running in another file's static
// initialiser already finds a constructed State.
State& S() {
    static State state;
    return state;
}

// Held outside State, so replacing the State does not drop the subscribers; ResetForTests clears
// them explicitly.
engine::Event<>& PausedEvent() {
    static engine::Event<> event;
    return event;
}

// Outside State for the same reason: assigning a new State in ResetForTests leaves the connected
// hooks in place.
std::function<void()>& WorldInitHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& PlayBoxLoadHook() {
    static std::function<void()> hook;
    return hook;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A stored float that is not a number must not reach the settings.
float ReadFloat(std::string_view key, float def) {
    float v = Prefs::GetFloat(key, def);
    // Rejects infinities as well as NaN. A NaN would also defeat Change, since it never equals
    // itself and every set would write again.
    if (std::isfinite(v)) return v;
    Log::Warning("Preference " + std::string(key) + " is not a number, default used");
    return def;
}

// Shared by the first start and ResetPrefs, so both leave the same keys behind. LoadPrefs reads
// "Aircraft" from here afterwards, so this has to run before it.
void WriteFirstRunKeys() {
    Prefs::SetString("Aircraft", "HAR");
    Prefs::SetFloat("weathertime", 0.5f);
    Prefs::SetFloat("weatherclouds", 0.4f);
    Prefs::SetFloat("weathertype", 0);
    Prefs::SetFloat("weatherwind", 0);
}

// The listener is the runtime's audio system; a runtime made later picks the volume up from
// AudioListenerVolume.
void ApplyListenerVolume(float v) {
    // Without a runtime nothing is applied; the caller has already put the value in State.
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().System<engine::AudioSystem>().volume = v;
}

// Setters of stored settings: a value equal to the one in memory writes nothing.
template <class T, class Write>
void Change(T& field, T value, Write write) {
    if (field == value) return;
    // Assigned before write runs, because write may call code that reads the field: PausedChanged
    // subscribers and SetMusicVolume() both need the new value.
    field = value;
    write();
}

void RunPlayBoxLoad() {
    // Tested first, since calling an empty std::function throws.
    if (PlayBoxLoadHook()) PlayBoxLoadHook()();
}

}  // namespace

// ---- Start-up ----

void Master::EnsureStarted() {
    if (!S().started) StartUp();
}

bool Master::Started() { return S().started; }

// Does not start the state, so a hook can be connected before first use. Connected after start-up,
// it is not called until a start that follows ResetForTests.
void Master::SetWorldInitHook(std::function<void()> hook) { WorldInitHook() = std::move(hook); }

// Connected after start-up, this hook first runs at the next ResetPrefs.
void Master::SetPlayBoxLoadHook(std::function<void()> hook) { PlayBoxLoadHook() = std::move(hook); }

void Master::ResetForTests() {
    // Resets started too, which is what makes the next accessor run StartUp again.
    S() = State{};
    PausedEvent().Clear();
}

// The order matters: language, then version check, cultures and catalogues, world database, stored
// settings, and play items last. Each step may use what the earlier ones set up.
void Master::StartUp() {
    // Marked first: the steps below (and the hooks) read Master while it is being built, as
    // they would inside a static initialiser.
    S().started = true;
    // First, because initCulture picks the player's culture from the language chosen here.
    ChooseLanguage();

    // A missing "Version" key is what marks a first run, so nothing before this point may write
    // it.
    if (Prefs::HasKey("Version")) {
        // A new version may bring another banner; the old one must not be shown again.
        if (Prefs::GetString("Version") != kVersion) Prefs::DeleteKey("Remote_Banner");
    } else {
        WriteFirstRunKeys();
        Prefs::DeleteKey("Remote_Banner");
    }
    // Written only after the comparison above; written earlier, the stored version would always
    // match and the banner key would never be dropped.
    Prefs::SetString("Version", kVersion);

    CulturesAndCatalogues();
    // Runs before LoadPrefs, so a hook that asks Master for a setting gets the value from State,
    // not the stored one: sensitivity, for example, is still 0. Cultures and catalogues are ready.
    if (WorldInitHook()) WorldInitHook()();
    LoadPrefs();
    // Last, so the play-item loader sees the stored settings and the full catalogues.
    RunPlayBoxLoad();
}

// The Load steps fill the full lists and the Init steps select from them, so each Init must follow
// its Load.
void Master::CulturesAndCatalogues() {
    initCulture();
    LoadScenarios();
    LoadAircrafts();
    InitScenarios();
    InitAircrafts();
}

// Takes the language from the device at each call. The "Language" key is written here for others
// to read and has no influence on the choice.
void Master::ChooseLanguage() {
    std::string system = engine::DeviceInfo::Get().systemLanguage;
    Log::Info("System language: " + (system.empty() ? std::string("unknown") : system));
    std::string lower = Lower(system);
    S().currentLanguage = "english";
    // "Italian" is lowered to "italian" and matches; "Polish" or an empty name matches nothing and
    // leaves "english".
    for (const char* l : kLanguages)
        if (lower == l) S().currentLanguage = lower;
    engine::Localization::SetLanguage(S().currentLanguage);
    Prefs::SetString("Language", S().currentLanguage);
}

// Must be called again after the language changes, since the culture pointer does not follow
// currentLanguage by itself. For English both pointers refer to the same en-US culture.
void Master::initCulture() {
    State& s = S();
    s.sysCulture = &engine::Culture::Get("en-US");
    const std::string& l = s.currentLanguage;
    if (l == "italian")
        s.appCulture = &engine::Culture::Get("it-IT");
    else if (l == "french")
        s.appCulture = &engine::Culture::Get("fr-FR");
    else if (l == "german")
        s.appCulture = &engine::Culture::Get("de-DE");
    else if (l == "spanish")
        s.appCulture = &engine::Culture::Get("es-ES");
    else
        s.appCulture = s.sysCulture;
}

// ---- Fixed facts ----

eMarket Master::Market() { return S().market; }
// Market and version work without start-up. A market set before first use survives it, because
// StartUp does not touch the field, but ResetForTests returns it to GOOGLE.
void Master::SetMarket(eMarket m) { S().market = m; }
const std::string& Master::Version() {
    static const std::string version = kVersion;
    return version;
}

// ---- Plain state ----

bool Master::Replay() { return EnsureStarted(), S().replay; }
void Master::SetReplay(bool on) { EnsureStarted(), S().replay = on; }
const std::string& Master::ActiveMenu() { return EnsureStarted(), S().activeMenu; }
void Master::SetActiveMenu(std::string page) { EnsureStarted(), S().activeMenu = std::move(page); }
eGameState Master::GameState() { return EnsureStarted(), S().gameState; }
void Master::SetGameState(eGameState st) { EnsureStarted(), S().gameState = st; }
const std::string& Master::Scenario() { return EnsureStarted(), S().scenario; }
// Starting first matters here: otherwise a later start-up would overwrite the new id with the
// stored one in LoadPrefs. The change stays in memory; the "Scenario" key is not written.
void Master::SetScenario(std::string id) { EnsureStarted(), S().scenario = std::move(id); }
int Master::HomeMenuSlide() { return EnsureStarted(), S().homeMenuSlide; }
void Master::SetHomeMenuSlide(int page) { EnsureStarted(), S().homeMenuSlide = page; }
// The reference points into State, so it shows a later selection too; copy the pointer to keep
// hold of one item.
const std::shared_ptr<PlayBox>& Master::SelectedPlayBox() { return EnsureStarted(), S().selectedPlayBox; }
void Master::SetSelectedPlayBox(std::shared_ptr<PlayBox> item) { EnsureStarted(), S().selectedPlayBox = std::move(item); }
const std::string& Master::Aircraft() { return EnsureStarted(), S().aircraft; }
// Memory only, and any id is accepted; SelectedAircraftItem replaces an unknown one when it is
// asked for the record.
void Master::SetAircraft(std::string id) { EnsureStarted(), S().aircraft = std::move(id); }
const std::string& Master::WeatherEngine() { return EnsureStarted(), S().weatherEngine; }
void Master::SetWeatherEngine(std::string source) { EnsureStarted(), S().weatherEngine = std::move(source); }
bool Master::IntroMusicPlayed() { return EnsureStarted(), S().introMusicPlayed; }
void Master::SetIntroMusicPlayed(bool on) { EnsureStarted(), S().introMusicPlayed = on; }
bool Master::requestAutoSetMap() { return EnsureStarted(), S().requestAutoSetMap; }
void Master::SetRequestAutoSetMap(bool on) { EnsureStarted(), S().requestAutoSetMap = on; }
bool Master::InputKeyboard() { return EnsureStarted(), S().inputKeyboard; }
bool Master::IsMobile() { return EnsureStarted(), S().isMobile; }
bool Master::AudioRadioEnabled() { return EnsureStarted(), S().audioRadioEnabled; }
void Master::SetAudioRadioEnabled(bool on) { EnsureStarted(), S().audioRadioEnabled = on; }
bool Master::IsTablet() { return EnsureStarted(), S().isTablet; }
void Master::SetIsTablet(bool on) { EnsureStarted(), S().isTablet = on; }
bool Master::SocialAuthenticationEnabled() { return EnsureStarted(), S().socialAuthenticationEnabled; }
void Master::SetSocialAuthenticationEnabled(bool on) { EnsureStarted(), S().socialAuthenticationEnabled = on; }

// ---- Language and cultures ----

const std::string& Master::CurrentLanguage() { return EnsureStarted(), S().currentLanguage; }
const engine::Culture& Master::SysCulture() { return EnsureStarted(), *S().sysCulture; }
const engine::Culture& Master::AppCulture() { return EnsureStarted(), *S().appCulture; }

// ---- Settings ----

int Master::ControlMode() { return EnsureStarted(), S().controlMode; }

void Master::SetControlMode(int mode) {
    EnsureStarted();
    Change(S().controlMode, mode, [&] { Prefs::SetInt("ControlMode", mode); });
}

const std::string& Master::Username() { return EnsureStarted(), S().username; }

void Master::SetUsername(std::string_view name) {
    EnsureStarted();
    Log::Info("Username: " + std::string(name));
    if (name == S().username) return;
    // An empty name is stored as "pilot". The reserved-name test runs on an upper-case copy, so it
    // ignores ASCII case and finds the word anywhere in the name; a refusal leaves both memory and
    // store as they were.
    std::string value = name.empty() ? std::string("pilot") : std::string(name);
    // A reserved name is refused.
    if (Upper(value).find("TAMVEX") != std::string::npos) return;
    S().username = value;
    Prefs::SetString("PilotName", value);
}

bool Master::Paused() { return EnsureStarted(), S().paused; }

void Master::SetPaused(bool on) {
    EnsureStarted();
    // Pausing is not stored: the write step raises the event instead. Setting the same value twice
    // therefore notifies once, and subscribers already read the new state from Paused.
    Change(S().paused, on, [] { PausedEvent().Invoke(); });
}

engine::Event<>& Master::PausedChanged() { return EnsureStarted(), PausedEvent(); }

bool Master::SoundOn() { return EnsureStarted(), S().soundOn; }

void Master::SetSoundOn(bool on) {
    EnsureStarted();
    // Starts as true in memory, so loading a stored 1 does nothing, while a stored 0 sets both
    // volumes to 0 and silences the current runtime.
    Change(S().soundOn, on, [&] {
        S().listenerVolume = S().uiSoundVolume = on ? 1.0f : 0.0f;
        ApplyListenerVolume(S().listenerVolume);
        Prefs::SetInt("SoundOn", on ? 1 : 0);
    });
}

int Master::CameraView() { return EnsureStarted(), S().cameraView; }

void Master::SetCameraView(int view) {
    EnsureStarted();
    Change(S().cameraView, view, [&] { Prefs::SetInt("CameraView", view); });
}

float Master::Sensitivity() { return EnsureStarted(), S().sensitivity; }

void Master::SetSensitivity(float v) {
    EnsureStarted();
    Change(S().sensitivity, v, [&] { Prefs::SetFloat("Sensitivity", v); });
}

float Master::MusicVolume() { return EnsureStarted(), S().musicVolume; }

void Master::SetMusicVolume(float v) {
    EnsureStarted();
    Change(S().musicVolume, v, [&] {
        Prefs::SetFloat("MusicVolume", v);
        // Recomputes the audible volume, which remains 0 while music is off even though the new
        // setting is stored.
        SetMusicVolume();
    });
}

bool Master::MusicEnabled() { return EnsureStarted(), S().musicEnabled; }

// Does not go through Change, so the volume is reapplied and the key rewritten even when the value
// is the same. Off is stored as an empty string, which LoadPrefs reads as off because it is not
// "1".
void Master::SetMusicEnabled(bool on) {
    EnsureStarted();
    S().musicEnabled = on;
    SetMusicVolume();
    Prefs::SetString("MusicEnabled", on ? "1" : "");
}

void Master::SetMusicVolume() {
    EnsureStarted();
    State& s = S();
    // Recorded before the runtime check, so MenuMusicVolume is right even with no runtime or no
    // music object. With a setting of 0.3 it gives 0.3 when music is on and 0 when off.
    s.menuMusicVolume = s.musicEnabled ? s.musicVolume : 0.0f;
    if (!engine::Runtime::HasCurrent()) return;
    if (engine::SceneObject* music = engine::Runtime::Current().Find("MenuMusic"))
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->volume = s.menuMusicVolume;
}

void Master::SetSoundOff() {
    EnsureStarted();
    // Cleared along with the volume, so that a later SetSoundOn(true) sees a difference and brings
    // the sound back.
    S().soundOn = false;
    S().listenerVolume = 0;
    ApplyListenerVolume(0);
}

float Master::AudioListenerVolume() { return EnsureStarted(), S().listenerVolume; }
float Master::UiSoundVolume() { return EnsureStarted(), S().uiSoundVolume; }
float Master::MenuMusicVolume() { return EnsureStarted(), S().menuMusicVolume; }

// Copies the store into State. During start-up the EnsureStarted call returns at once, because
// started is already set; otherwise it would recurse.
void Master::LoadPrefs() {
    EnsureStarted();
    State& s = S();
    s.isMobile = engine::DeviceInfo::Get().isMobile;
    // The keyboard is assumed on every device that is not mobile.
    s.inputKeyboard = !s.isMobile;

    if (!Prefs::HasKey("AudioRadioEnabled")) Prefs::SetString("AudioRadioEnabled", "1");
    if (!Prefs::HasKey("Aircraft")) Prefs::SetString("Aircraft", "HAR");

    // Read straight into the fields: these are not written back.
    s.aircraft = Prefs::GetString("Aircraft", "HAR");
    s.scenario = Prefs::GetString("Scenario", "TARANTO");
    s.sensitivity = ReadFloat("Sensitivity", 0.5f);
    s.username = Prefs::GetString("PilotName", "pilot");

    // On a first start music is still disabled in memory, so this stores 0.3 but leaves the menu
    // music at 0; the next call enables music and raises it to 0.3.
    SetMusicVolume(ReadFloat("MusicVolume", 0.3f));
    SetMusicEnabled(Prefs::GetString("MusicEnabled", "1") == "1");
    s.audioRadioEnabled = Prefs::GetString("AudioRadioEnabled", "1") == "1";

    // Through the setters: a value equal to the one in memory writes nothing.
    SetSoundOn(Prefs::GetInt("SoundOn", 1) == 1);
    SetCameraView(Prefs::GetInt("CameraView", 0));
    // On a first start the default 2 differs from the 0 in memory, so the key gets written.
    SetControlMode(Prefs::GetInt("ControlMode", 2));

    s.weatherEngine = Prefs::GetString("weatherengine", "settings");
}

// The state stays started, and fields that LoadPrefs does not read, such as the selected play
// item, keep their values. A setter may skip its write when memory already holds the default; the
// key is then absent, and a later load falls back to that same default.
void Master::ResetPrefs() {
    EnsureStarted();
    // A failed erase is only logged; the steps below still run, and LoadPrefs then picks up
    // whatever values remain.
    if (!Prefs::DeleteAll()) Log::Error("Reset: the preferences could not be erased");
    ChooseLanguage();
    WriteFirstRunKeys();
    // Stored again after the erase, or the next start would count as a first run.
    Prefs::SetString("Version", kVersion);
    CulturesAndCatalogues();
    LoadPrefs();
    RunPlayBoxLoad();
}

// ---- Catalogues ----

const AircraftList& Master::Aircrafts() { return EnsureStarted(), S().aircrafts; }
const AircraftList& Master::AircraftsAvailable() { return EnsureStarted(), S().aircraftsAvailable; }
const ScenarioList& Master::Scenarios() { return EnsureStarted(), S().scenarios; }
const ScenarioList& Master::ScenariosAvailable() { return EnsureStarted(), S().scenariosAvailable; }

// Replaces the full list only. ScenariosAvailable keeps its earlier selection until InitScenarios
// runs.
void Master::LoadScenarios() { EnsureStarted(), S().scenarios = ScenarioCatalogue::Build(); }
void Master::LoadAircrafts() { EnsureStarted(), S().aircrafts = VehicleCatalogue::Build(); }

void Master::InitScenarios() {
    EnsureStarted();
    S().scenariosAvailable = SelectByIds(S().scenarios, ScenarioCatalogue::AvailableIds());
}

void Master::InitAircrafts() {
    EnsureStarted();
    S().aircraftsAvailable = SelectByIds(S().aircrafts, VehicleCatalogue::AvailableIds());
}

// Has a side effect: when the selected id is unknown, the selection itself becomes "HAR" in
// memory, without a write to the store. The result is null only if the catalogue lacks "HAR" too,
// so callers need to check.
std::shared_ptr<AircraftItem> Master::SelectedAircraftItem() {
    EnsureStarted();
    for (const auto& a : S().aircrafts)
        if (a->ID == S().aircraft) return a;
    S().aircraft = "HAR";
    for (const auto& a : S().aircrafts)
        if (a->ID == "HAR") return a;
    return nullptr;
}

std::string Master::GetRandomAircraft() {
    EnsureStarted();
    std::vector<std::string> flying;
    for (const auto& a : S().aircraftsAvailable)
        if (!a->isShip) flying.push_back(a->ID);
    if (flying.empty()) return "HAR";
    // The upper bound must be exclusive: with 3 vehicles the indexes are 0 to 2. The draw uses the
    // global source that Manager::Awake seeds, so a fixed seed repeats it.
    return flying[engine::Random::Global().Range(0, static_cast<int>(flying.size()))];
}

std::shared_ptr<ScenarioItem> Master::GetRandomScenario() {
    EnsureStarted();
    const ScenarioList& offered = S().scenariosAvailable;
    if (!offered.empty()) return offered[engine::Random::Global().Range(0, static_cast<int>(offered.size()))];
    // The fallback searches the full catalogue, not the empty list of available scenarios, and can
    // still end in null.
    for (const auto& sc : S().scenarios)
        if (sc->ID == "TARANTO") return sc;
    return nullptr;
}

// ---- Helpers ----

engine::SceneObject* Master::FindGO(engine::SceneObject& container, std::string_view name) {
    // The container is compared first, so it wins over a descendant of the same name.
    if (container.name() == name) return &container;
    return container.FindInDescendants(name, true);
}

engine::Transform* Master::FindGO(engine::Transform& container, std::string_view name) {
    engine::SceneObject* found = FindGO(container.sceneObject(), name);
    // A failed search must stay null here, as there is no object to take a transform from.
    return found ? &found->transform() : nullptr;
}

engine::Transform* Master::FindInChildrens(engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child && child->sceneObject().name() == name) return child;
    }
    return nullptr;
}

std::string Master::FormatTime(float seconds) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is turned
    // away too. A tiny positive time such as 0.004 s passes and reads as zero.
    if (!(seconds > 0) || !std::isfinite(seconds)) return {};
    // Rounded to hundredths before splitting, so 59.999 s reads 01:00.00 and never 00:60.00.
    // Capped: a damaged record of 3e38 s is out of a long long's range.
    long long hundredths = std::llround(std::min(static_cast<double>(seconds) * 100.0, 9.0e18));
    // A minute is 6000 hundredths: 75.5 s gives 7550, so 1 minute and a rest of 15.50, shown as
    // 01:15.50 in en-US. The decimal mark follows the player's culture.
    long long minutes = hundredths / 6000;
    double rest = static_cast<double>(hundredths % 6000) / 100.0;
    return engine::Format(AppCulture(), "{0:00}:{1:00.00}", minutes, rest);
}

std::string Master::AnalyticsMissionID(int playBoxType, std::string_view levelName) {
    constexpr int kMission = 0, kFlightSimulator = 5;
    // An id shorter than three characters is used whole, and an empty one gives an empty part;
    // substr from 0 does not throw.
    auto first3 = [](const std::string& s) { return s.substr(0, 3); };
    std::string level(levelName);
    // With "HAR", "TARANTO" and level "L1" this gives "HAR_TAR_L1"; a mission gives "TAR_L1", and
    // other kinds just "L1".
    if (playBoxType == kFlightSimulator) return first3(Aircraft()) + "_" + first3(Scenario()) + "_" + level;
    if (playBoxType == kMission) return first3(Scenario()) + "_" + level;
    return level;
}

std::string Master::AnalyticsMissionID() {
    const std::shared_ptr<PlayBox>& item = SelectedPlayBox();
    if (!item) return {};
    // The cast relies on the enum's numbers matching kMission and kFlightSimulator in the overload
    // above; renumbering the enum would change the ids without an error.
    return AnalyticsMissionID(static_cast<int>(item->playBoxType), item->levelName);
}
