// The application state of the whole game: one static class that starts itself on first use
// (language, cultures, first-run preferences, catalogues, world database, settings, play items).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AircraftItem.h"
#include "core/ScenarioCatalogue.h"
#include "core/ScenarioItem.h"
#include "core/VehicleCatalogue.h"
#include "core/eGameState.h"
#include "core/eMarket.h"
#include "engine/Event.h"

namespace engine {
class Culture;
class SceneObject;
class Transform;
}  // namespace engine

class PlayBox;

// Every accessor starts the application state on first use, as a static initialiser would;
// the hook setters and ResetForTests do not.
class Master {
public:
    Master() = delete;

    // ---- Start-up ----
    static void EnsureStarted();
    static bool Started();
    // Seams for the subsystems that start-up calls into: the world database (run once, at the
    // first start-up) and the play-item table (at start-up and after ResetPrefs). No-ops until
    // connected. They are wiring, not state: ResetForTests keeps them.
    static void SetWorldInitHook(std::function<void()> hook);
    static void SetPlayBoxLoadHook(std::function<void()> hook);
    // Forgets all state (the next use starts again) and drops the PausedChanged subscribers.
    // Tests install a fresh preferences store and device facts before the next use.
    static void ResetForTests();

    // ---- Fixed facts of the build ----
    static eMarket Market();
    static void SetMarket(eMarket m);  // tests of other flavours
    static const std::string& Version();
    static std::string ProductName() { return "Ondavar"; }
    static bool isRealMeteoAvailable() { return true; }
    static bool isDetailedMapAvailable() { return true; }

    // ---- Plain state ----
    static bool Replay();
    static void SetReplay(bool on);
    static const std::string& ActiveMenu();
    static void SetActiveMenu(std::string page);
    static eGameState GameState();
    static void SetGameState(eGameState s);
    static const std::string& Scenario();
    static void SetScenario(std::string id);
    static int HomeMenuSlide();
    static void SetHomeMenuSlide(int page);
    static const std::shared_ptr<PlayBox>& SelectedPlayBox();
    static void SetSelectedPlayBox(std::shared_ptr<PlayBox> item);
    static const std::string& Aircraft();
    static void SetAircraft(std::string id);
    static const std::string& WeatherEngine();
    static void SetWeatherEngine(std::string source);
    static bool IntroMusicPlayed();
    static void SetIntroMusicPlayed(bool on);
    static bool requestAutoSetMap();
    static void SetRequestAutoSetMap(bool on);
    static bool InputKeyboard();
    static bool IsMobile();
    static bool AudioRadioEnabled();
    static void SetAudioRadioEnabled(bool on);
    static bool IsTablet();
    static void SetIsTablet(bool on);
    static bool SocialAuthenticationEnabled();
    static void SetSocialAuthenticationEnabled(bool on);

    // ---- Language and cultures ----
    static const std::string& CurrentLanguage();
    // en-US: every machine-readable number is parsed and written with it.
    static const engine::Culture& SysCulture();
    // The culture of the player's language: numbers shown to the player.
    static const engine::Culture& AppCulture();
    static void initCulture();

    // ---- Settings: each setter writes the preferences store at once ----
    static int ControlMode();
    static void SetControlMode(int mode);
    static const std::string& Username();
    static void SetUsername(std::string_view name);
    static bool Paused();
    static void SetPaused(bool on);
    static engine::Event<>& PausedChanged();
    static bool SoundOn();
    static void SetSoundOn(bool on);
    static int CameraView();
    static void SetCameraView(int view);
    static float Sensitivity();
    static void SetSensitivity(float s);
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool on);
    // Applies the music volume (0 when music is off) to the audio source of the "MenuMusic"
    // object, when one exists.
    static void SetMusicVolume();
    // Silences the listener without touching the stored setting.
    static void SetSoundOff();
    // The listener's volume (also applied to the current runtime's audio system) and the UI
    // toolkit's sound volume.
    static float AudioListenerVolume();
    static float UiSoundVolume();
    // The volume SetMusicVolume last gave the menu music.
    static float MenuMusicVolume();

    static void LoadPrefs();
    // Erases every stored preference and runs the start-up steps again (not the world database).
    static void ResetPrefs();

    // ---- Catalogues ----
    static const AircraftList& Aircrafts();
    static const AircraftList& AircraftsAvailable();
    static const ScenarioList& Scenarios();
    static const ScenarioList& ScenariosAvailable();
    static void LoadScenarios();
    static void LoadAircrafts();
    static void InitScenarios();
    static void InitAircrafts();
    // The selected vehicle's record; an id not in the catalogue becomes "HAR".
    static std::shared_ptr<AircraftItem> SelectedAircraftItem();
    // A vehicle id drawn uniformly from the available vehicles that are not ships.
    static std::string GetRandomAircraft();
    // A scenario drawn uniformly from the available ones; "TARANTO" when none is offered.
    static std::shared_ptr<ScenarioItem> GetRandomScenario();

    // ---- Helpers ----
    // The first object of that exact name in the container's hierarchy (the container itself
    // and inactive objects included, depth first); null when none.
    static engine::SceneObject* FindGO(engine::SceneObject& container, std::string_view name);
    static engine::Transform* FindGO(engine::Transform& container, std::string_view name);
    // The first direct child of that exact name; no deeper search.
    static engine::Transform* FindInChildrens(engine::Transform& parent, std::string_view name);
    // "mm:ss.ff" in the player's culture; empty for zero, negative or non-finite seconds.
    static std::string FormatTime(float seconds);
    // The mission id of analytics events for a play item of the given kind (PlayBox.PlayBoxType
    // number: Mission 0, FlightSimulator 5) and level name.
    static std::string AnalyticsMissionID(int playBoxType, std::string_view levelName);
    // The same for the selected play item; empty when none is selected.
    static std::string AnalyticsMissionID();

private:
    static void StartUp();
    static void ChooseLanguage();
    static void CulturesAndCatalogues();
};
