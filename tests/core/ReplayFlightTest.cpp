// A mission in the real level scene flown by the HAR through the input hub: take-off run and
// climb, the win with its stored record and result page, then the whole replay, whose vehicle
// poses match the recorded frames one by one and whose skid plays once.
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "cockpit/InputManager.h"
#include "core/Manager.h"
#include "engine/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "frontend/MenuViewReplay.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/VehicleTemplates.h"

using engine::Vec3;

namespace {

// Flies one mission from standstill to the win, then uses the frames it recorded as the reference
// for their own playback. RunwayMission holds a single ClimbStep, whose NextStep ends the flight.
// The test steers through the input axis and the hub, then reads level.replayFrames twice: to
// count skid events, and to compare poses while the replay page runs. The scene must be open
// before Runway adds the ground, and the ground must exist before FlyLevel runs its steps.
constexpr float kClimbedHeight = 150;  // m: the mission's only objective

// The objective: climb above kClimbedHeight.
class ClimbStep : public LevelStep {
public:
    // World height decides, not height gained: from a start at 1.75 the climb is just over 148 m,
    // and exactly 150 already counts. Accomplished is tested first and set before NextStep, so the
    // step can't advance the level twice.
    void Update() override {
        LevelStep::Update();
        Aircraft* a = Level::ActiveLevel->ActiveAircraft.get();
        if (Accomplished || !a || a->transform().position().y < kClimbedHeight) return;
        Accomplished = true;
        Level::ActiveLevel->NextStep();
    }
};

// Starts standing on the runway with the gear down, engines idle.
class RunwayMission : public Level_Mission {
public:
    void Awake() override {
        RandomStart = false;
        introSequenceScript = "wait for:1";
        finalSequenceScript = "wait for:1";
        StartY = 1.75f;
        StartCarrello = eGearState::DOWN;
        Level_Mission::Awake();
        if (Aircraft* a = ActiveAircraft.get()) a->Stato = eAereoState::ATERRA;
        Steps.push_back(std::make_unique<ClimbStep>());
    }
};

class ReplayFlightTest : public ReplayLevelFixture {
protected:
    // Device facts, cleared input and the seed are in place before the base fixture starts. The
    // jet templates come after it, because they have to replace the ones it registered.
    void SetUp() override {
        engine::DeviceFacts facts;
        facts.isMobile = false;  // keyboard stick
        facts.systemLanguage = "English";
        engine::DeviceInfo::UseFake(facts);
        engine::Input::Reset();
        // The wheels' bumps on the take-off run are drawn at random: the same ones on every run,
        // not the clock's.
        Manager::FixedSeed = 17;
        ReplayLevelFixture::SetUp();
        VehicleTemplates::Register();  // the real jet in place of the fixture's
    }
    // The seed, the input axes and the device facts outlive the test, which ends with the stick
    // still at -0.15, so all three are put back.
    void TearDown() override {
        Manager::FixedSeed.reset();
        engine::Input::Reset();
        ReplayLevelFixture::TearDown();
        engine::DeviceInfo::UseMachine();
    }
    // A flat strip at height 0, 60 m wide and 4000 m long, from z = -300 to 3700. Its two
    // triangles share the edge between corners 1 and 2, and both are wound with their normals up.
    void Runway() {
        engine::SceneObject& g = rt.CreateObject("street");
        g.SetLayer(15);
        g.AddComponent<engine::MeshCollider>().SetMesh({{-30, 0, -300}, {30, 0, -300}, {-30, 0, 3700}, {30, 0, 3700}},
                                                       {0, 2, 1, 1, 2, 3});
    }
};

TEST_F(ReplayFlightTest, TakeOffAndClimbWinsThenReplaysFrameByFrame) {
    auto& level = OpenKind<RunwayMission>(PlayBoxType::Mission);
    Runway();
    FlyLevel(level);
    Aircraft& har = *level.ActiveAircraft;
    InputManager& hub = *InputManager::ActiveInputManager;
    hub.Potenza = 1;
    bool airborne = false, skidded = false;
    for (int i = 0; i < 90 * 50 && Master::GameState() == eGameState::PLAYING; ++i) {
        const float height = har.transform().position().y;
        if (!skidded && har.Velocita > 20) {
            har.PlaySkid(true);  // a tyre squeal on the run
            skidded = true;
        }
        // Above 1.45 times the stall speed the axis is set to -0.6 on each step until the jet
        // passes 8 m. When both branches run in the same step, the later -0.15 wins and stays for
        // the climb.
        if (!airborne && har.Velocita > 1.45f * har.StallSpeed) engine::Input::SetAxis("Vertical", -0.6f);
        if (!airborne && height > 8) {
            airborne = true;
            engine::Input::SetAxis("Vertical", -0.15f);
        }
        rt.Frame(kStep);
        ASSERT_FALSE(har.Crashed()) << "frame " << i;
    }
    ASSERT_TRUE(airborne);
    for (int i = 0; i < 500 && Page() != "Win"; ++i) rt.Frame(kStep);
    ASSERT_EQ(Page(), "Win");
    const auto item = Master::SelectedPlayBox();
    EXPECT_GT(level.LevelTime, 10) << "a real take-off run and climb";
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(item->ScoreKey()), level.LevelTime);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(item->PlayedForKey()), level.LevelTime);
    EXPECT_FLOAT_EQ(item->record, level.LevelTime);

    const ReplayFrame::Key vehicle = ReplayFrame::KeyOf(har.sceneObject());
    const int frames = level.ReplayFrameCount();
    ASSERT_GT(frames, 200);
    int skidFrames = 0;
    for (const ReplayFrame& f : level.replayFrames) skidFrames += f.Find(vehicle)->Events.find("skid") != std::string::npos;
    EXPECT_EQ(skidFrames, 1);

    MenuMaster::instance->LoadViewImmediate("Replay");
    auto& page = dynamic_cast<MenuViewReplay&>(*MenuMaster::instance->ActiveMenuView);
    ASSERT_EQ(level.replayIndex, 0);
    engine::AudioSource& skid = *har.aircraftAudio->SkidSoundSource;
    int compared = 0, skidStarts = 0;
    bool skidWasPlaying = skid.isPlaying();
    // A replay frame lasts two steps, so one pass takes about 2 * frames; the rest is slack.
    for (int i = 0; i < 3 * frames && page.recStops == 0; ++i) {
        const int before = level.replayIndex;
        rt.Frame(kStep);
        if (skid.isPlaying() && !skidWasPlaying) ++skidStarts;
        skidWasPlaying = skid.isPlaying();
        // A step that applies a frame shows replayFrames[before] and moves the index on by one.
        // Steps between two frames and the jump back to 0 at the end are skipped, so compared may
        // fall short of frames by up to two.
        if (level.replayIndex != before + 1) continue;
        const Vec3 recorded = level.replayFrames[before].Find(vehicle)->Position;
        ASSERT_LT(engine::Distance(har.transform().position(), recorded), 1e-3f) << "frame " << before;
        ++compared;
    }
    EXPECT_EQ(page.recStops, 1) << "the replay reached its end";
    EXPECT_GE(compared, frames - 2);
    EXPECT_EQ(skidStarts, 1);
    EXPECT_EQ(level.replayIndex, 0) << "back at seek point 0";
    EXPECT_EQ(engine::Time::timeScale(), 0) << "and paused there";
    const Vec3 first = level.replayFrames[0].Find(vehicle)->Position;
    EXPECT_LT(engine::Distance(har.transform().position(), first), 1e-3f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN) << "the replay leaves the level's end as it was";

    // Play and pause carry the vehicle's sounds along.
    AircraftAudio& audio = *har.aircraftAudio;
    level.PlayPauseReplay();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(audio.EngineSoundSource->isPlaying());
    // Started by hand to give the pause a second sound to hold; isPaused tells a held sound from a
    // stopped one.
    audio.GearSoundSource->Play();
    level.PlayPauseReplay();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(audio.EngineSoundSource->isPlaying());
    EXPECT_TRUE(audio.GearSoundSource->isPaused()) << "paused where it was, not stopped";
    level.PlayPauseReplay();
    EXPECT_TRUE(audio.GearSoundSource->isPlaying());
    page.Back();
    EXPECT_EQ(Page(), "Win");
    EXPECT_FALSE(Master::Replay());
    EXPECT_FALSE(audio.EngineSoundSource->isPlaying());
}

}  // namespace
