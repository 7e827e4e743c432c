// A level scene built for a test: fixture vehicle, cockpit, shadow, control layout and level
// templates, the real bootstrap and level scene, and a runtime the test drives frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cockpit/SingleControlManager.h"
#include "core/Level.h"
#include "core/LevelScenes.h"
#include "core/LevelStep.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TextMessageEntity.h"
#include "engine/GamesService.h"
#include "engine/LocalGamesService.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewLoadingTerrain.h"
#include "missions/TrajectoryControllerSimple.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftCamera.h"

// A step the test completes by hand; it counts its checks.
class FixtureStep : public LevelStep {
public:
    // The base gets an empty message made on the spot, and the text is filled in through Message
    // once the base holds it.
    explicit FixtureStep(std::string text = "") : LevelStep(std::make_shared<TextMessageEntity>(), "") {
        Message->text = std::move(text);
    }
    // Setting done ends the step at its next update, not at once, so a test has to run a frame
    // afterwards. The finishing update is counted in checks too. Accomplished is set before
    // NextStep, which goes through Level::ActiveLevel, so the step's own level must be the active
    // one.
    void Update() override {
        LevelStep::Update();
        ++checks;
        if (!done) return;
        Accomplished = true;
        Level::ActiveLevel->NextStep();
    }
    bool done = false;
    int checks = 0;
};

// The level the fixture's template makes: the steps the test asks for, a fixed start by default.
class FixtureLevel : public Level {
public:
    // These settings are static because the scene load makes the level from a template: a test has
    // no instance to set up before Awake reads them. They therefore have to be set before Open.
    static inline int stepCount = 2;
    static inline bool randomStart = false;
    static inline float timeLimit = 0;
    static inline std::string introScript = "wait for:1";
    // The settings are copied into the level before Level::Awake runs, and the steps are appended
    // after it. With stepCount 0 nothing is appended, which leaves a test free to push its own
    // steps before Fly.
    void Awake() override {
        RandomStart = randomStart;
        LevelAvailableTime = timeLimit;
        introSequenceScript = introScript;
        finalSequenceScript = "wait for:1";
        StartY = 500;
        StartSpeed = 120;
        Level::Awake();
        for (int i = 0; i < stepCount; ++i) Steps.push_back(std::make_unique<FixtureStep>("step " + std::to_string(i)));
    }
    void InitMission() override {
        ++initMissionCalls;
        Level::InitMission();
    }
    // The cast is unchecked and so is the index: use it only for entries that Awake filled with a
    // FixtureStep.
    FixtureStep& Step(int i) { return static_cast<FixtureStep&>(*Steps[i]); }
    using Level::ApplyCameraSetting;
    int initMissionCalls = 0;
};

class LevelFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // Statics outlive a test, so the services, Master and the FixtureLevel settings are put back
    // to a known state here. A derived fixture that wants other settings must assign them after
    // calling this.
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::GamesService::Use(std::make_unique<engine::LocalGamesService>());
        engine::Localization::Clear();
        Master::ResetForTests();
        // The loop over PlayBoxes at the end needs a filled list, and the only loading done here
        // goes through this hook, so it is set before EnsureStarted.
        Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
        Master::EnsureStarted();
        FixtureLevel::stepCount = 2;
        FixtureLevel::randomStart = false;
        FixtureLevel::timeLimit = 0;
        FixtureLevel::introScript = "wait for:1";
        RegisterLevelScenes();
        RegisterVehicle("HAR", 2);
        RegisterVehicle("TIRNA", 0);
        RegisterVehicle("AB212", 0);
        engine::Templates::Register("Controls/helicopter/Controls1", ControlLayout);
        engine::Templates::Register("Carriers/CarrierBramel", [](engine::SceneObject& root) {
            root.CreateChild("CAR");
            root.AddComponent<TrajectoryControllerSimple>();
        });
        engine::Templates::Register("Controls/aircraft/Controls1", ControlLayout);
        engine::Templates::Register("Controls/aircraft/Controls0", ControlLayout);
        engine::Templates::Register("Controls/ship/Controls1", ControlLayout);
        // Each play item's level name leads to the same template, so whichever item a test opens
        // makes a FixtureLevel.
        for (auto& item : PlayBox::PlayBoxes) engine::Templates::Register("Levels/" + item->levelName, FixtureTemplate);
    }
    // rfind with position 0 matches only at the start of a name, so it serves as a prefix test.
    // Going by prefix also removes templates that a derived test registered under these four
    // paths.
    void TearDown() override {
        for (const auto& name : engine::Templates::Names())
            if (name.rfind("Levels/", 0) == 0 || name.rfind("Aircrafts/", 0) == 0 || name.rfind("Controls/", 0) == 0 ||
                name.rfind("Carriers/", 0) == 0)
                engine::Templates::Unregister(name);
        Master::SetPlayBoxLoadHook(nullptr);
        Master::ResetForTests();
        PlayBox::PlayBoxes.clear();
        engine::GamesService::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    static void FixtureTemplate(engine::SceneObject& root) { root.AddComponent<FixtureLevel>(); }
    static void ControlLayout(engine::SceneObject& root) {
        for (const char* name : {"Gear", "Throttle", "Help"}) root.CreateChild(name).AddComponent<SingleControlManager>();
    }
    // The camera count is captured by value because the template runs long after this call has
    // returned. With 2, the vehicle gets Cam0 and Cam1 besides its CockpitCamera; with 0, only the
    // latter.
    static void RegisterVehicle(const std::string& id, int extraCameras) {
        engine::Templates::Register("Aircrafts/" + id + "/Aircraft", [extraCameras](engine::SceneObject& root) {
            root.AddComponent<Aircraft>().InitialMaxSpeed = 300;
            root.CreateChild("CockpitCamera");
            for (int i = 0; i < extraCameras; ++i) root.CreateChild("Cam" + std::to_string(i)).AddComponent<AircraftCamera>();
        });
        engine::Templates::Register("Aircrafts/" + id + "/Shadow", [](engine::SceneObject&) {});
        engine::Templates::Register("Aircrafts/" + id + "/Cockpit",
                                    [](engine::SceneObject& root) { root.CreateChild("innercockpitcamera"); });
    }

    // Selects a play item and opens its level scene.
    FixtureLevel& Open(const char* id) {
        // The item's level template must make a FixtureLevel, since the result of Current is
        // dereferenced unchecked. EXPECT is used because ASSERT needs a function that returns
        // void.
        Master::SetSelectedPlayBox(PlayBox::Find(id));
        EXPECT_TRUE(rt.LoadSceneImmediate(Master::SelectedPlayBox()->sceneName));
        return *Current();
    }
    // Null when no level is active, and also when the active one is of another class.
    static FixtureLevel* Current() { return dynamic_cast<FixtureLevel*>(Level::ActiveLevel.get()); }
    static std::string Page() {
        // A page waiting for the middle of the cross-fade counts as the one opening.
        MenuMaster* pages = MenuMaster::instance.get();
        MenuView* page = !pages ? nullptr : pages->MenuViewToLoad ? pages->MenuViewToLoad.get() : pages->ActiveMenuView.get();
        return page ? page->name() : "";
    }
    // The world has loaded: the loading page hands over to the briefing.
    void WorldLoaded() {
        // The cast to a reference throws std::bad_cast if the page just loaded is not the loading
        // page, so a wrong page fails here instead of later.
        rt.Frame(kStep);
        MenuMaster::instance->LoadViewImmediate("LoadingTerrain");
        dynamic_cast<MenuViewLoadingTerrain&>(*MenuMaster::instance->ActiveMenuView).Completed();
    }
    // From the briefing through the intro to flight.
    void Fly(FixtureLevel& level) {
        WorldLoaded();
        level.SetResumed();
        // At most 200 frames of 0.02 s, so the intro has 4 seconds to end; a longer introScript
        // fails the assertion below. That assertion leaves only Fly, and the calling test carries
        // on.
        for (int i = 0; i < 200 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    // Fixed steps of kStep seconds.
    void Seconds(float s) { rt.Frames(static_cast<int>(s / kStep + 0.5f), kStep); }

    // As a member it lives until the fixture object is destroyed, so it outlasts TearDown, and a
    // test that calls TearDown and SetUp itself keeps the same runtime.
    engine::Runtime rt;
};
