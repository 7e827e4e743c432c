// The rules every concrete level shares, in the level scene: the relative random start drawn
// again on every intro resume and always 2 to 3 km out, the FollowEnd text kept out of replays,
// FollowCompleted acting only on a follow step, a missing airport stopping the start, the
// vehicle riding its spot on a moving ship and the berth start.
#include <cmath>
#include <memory>

#include "core/Level_Mission.h"
#include "core/steps/LevelStep_Follow.h"
#include "cockpit/GUIMessage.h"
#include "core/ChallengerRelativePosition.h"
#include "engine/Random.h"
#include "missions/levels/MissionPattern.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// A small level with a one-second intro, a plain step and a follow step stands in for a concrete
// mission, and the shared mission rules are run against it. The fixture registers it as the
// template behind a play item, loads that item's scene and adds the reference object that the
// random start is measured from. Resuming the level runs InitMission and then the intro, after
// which the game state becomes PLAYING. The tests watch the vehicle's placement, send messages to
// the level's object or call the MissionPattern helpers directly.
class PatternMission : public Level_Mission {
public:
    void Awake() override {
        RandomStart = false;
        StartY = 500;
        StartSpeed = 120;
        introSequenceScript = "wait for:1";
        finalSequenceScript = "wait for:1";
        FollowEndKey = "follow_end";
        // The settings are written before the base Awake so that they are in place when it runs.
        // The steps follow it: index 0 is the plain one and index 1 the follow step, as the
        // FollowCompleted test expects.
        Level_Mission::Awake();
        Steps.push_back(std::make_unique<FixtureStep>("step 0"));
        Steps.push_back(std::make_unique<LevelStep_Follow>(nullptr, ""));
    }
    void InitMission() override {
        Level_Mission::InitMission();
        ++inits;
        // With StartY at 500 the height is drawn between 500 and 1000, the band ExpectInBand
        // checks.
        MissionPattern::RelativeRandomStart(*this, "REF", -2000, -3000, [this](Random& r) { return r.Range(StartY, StartY + 500); });
    }
    int inits = 0;
};

struct MissionPatternTest : LevelFixture {
    PatternMission* level = nullptr;
    SceneObject* ref = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load("key\tenglish\nfollow_end\tThe ship is gone\n"));
        // Has to be registered before the scene loads, since loading creates the level from this
        // template.
        Templates::Register("Levels/taranto02a", [](SceneObject& root) { root.AddComponent<PatternMission>(); });
        Master::SetSelectedPlayBox(PlayBox::Find("0102a"));
        ASSERT_TRUE(rt.LoadSceneImmediate(Master::SelectedPlayBox()->sceneName));
        level = dynamic_cast<PatternMission*>(Level::ActiveLevel.get());
        ASSERT_NE(level, nullptr);
        // The reference is found by this name when InitMission runs, so it must exist before the
        // first SetResumed.
        ref = &rt.CreateObject("REF");
        ref->transform().SetPosition(Vec3(300, 0, -200));
        ref->transform().SetEulerAngles(Vec3(0, 30, 0));
        WorldLoaded();
    }
    void TearDown() override {
        // The replay flag is static and would otherwise outlast the test.
        Master::SetReplay(false);
        LevelFixture::TearDown();
    }
    // The vehicle's place relative to the reference: horizontal distance, height, heading offset.
    void ExpectInBand() {
        const Vec3 p = level->ActiveAircraft->transform().position();
        const float d = std::hypot(p.x - 300, p.z + 200);
        EXPECT_GE(d, 2000 - 0.5f);
        EXPECT_LE(d, 3000 + 0.5f);
        EXPECT_GE(p.y, 500);
        EXPECT_LE(p.y, 1000);
        // The start heading is the reference's 30 degrees plus a half turn plus a small offset.
        // Adding 720 keeps the fmod argument positive, and the next line folds the result to
        // between -180 and 180. A heading of 200 gives 710, then 350, then -10.
        float offset = std::fmod(level->ActiveAircraft->transform().eulerAngles().y - 30 - 180 + 720, 360.0f);
        if (offset > 180) offset -= 360;
        EXPECT_GE(offset, -20.5f);
        EXPECT_LE(offset, 19.5f);
    }
    void Fly() {
        level->SetResumed();
        // The limit of 200 frames is well beyond the one-second intro, so an intro that never ends
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 200 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
};

TEST_F(MissionPatternTest, EachIntroResumeDrawsANewRelativeStartTwoToThreeKilometresOut) {
    Random::InitState(7);
    level->SetResumed();  // the briefing's start
    EXPECT_EQ(level->inits, 1);
    ExpectInBand();
    const Vec3 first = level->ActiveAircraft->transform().position();
    // Still inside the one-second intro, so the pause falls before the start of play.
    Seconds(0.3f);
    level->SetPaused();
    level->SetResumed();
    EXPECT_EQ(level->inits, 2) << "a resume before the start runs the intro set-up again";
    ExpectInBand();
    EXPECT_GT(Distance(first, level->ActiveAircraft->transform().position()), 1) << "a new point is drawn";
    for (int i = 0; i < 200 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING) << "the intro still ends";
}

TEST(RelativeStartDraw, EverySeedStaysInsideTheBands) {
    for (uint32_t seed : {1u, 2u, 42u, 1234u, 99999u, 4000000000u}) {
        SCOPED_TRACE(seed);
        Random r(seed);
        for (int i = 0; i < 200; ++i) {
            const ChallengerRelativePosition p =
                MissionPattern::DrawRelativeStart(r, -2000, -3000, [](Random& g) { return static_cast<float>(g.Range(200, 500)); });
            ASSERT_TRUE(p.startFling);
            ASSERT_GE(p.positionAngle, 140);
            ASSERT_LE(p.positionAngle, 219);
            // The angle is drawn in whole degrees from 140 up to but not including 220, that is
            // 180 with 40 to either side.
            ASSERT_EQ(p.positionAngle, std::floor(p.positionAngle));
            // Distances are negative, so the far limit of 3000 is the smaller number.
            ASSERT_GE(p.distance, -3000);
            ASSERT_LE(p.distance, -2000);
            ASSERT_GE(p.directionAngle, -20);
            ASSERT_LE(p.directionAngle, 19);
            ASSERT_GE(p.altitude, 200);
            // The integer Range leaves out its upper bound, so 500 is never drawn.
            ASSERT_LE(p.altitude, 499);
        }
    }
}

TEST_F(MissionPatternTest, FollowEndShowsItsTextExceptInAReplay) {
    Fly();
    Seconds(4);  // step 0's own message has come and gone
    // Clears the display, so that a message showing afterwards can only come from FollowEnd.
    level->GUIMessage->Stop();
    Master::SetReplay(true);
    level->sceneObject().SendMessage("FollowEnd");
    EXPECT_FALSE(level->GUIMessage->isProcessingAMessage()) << "a replay shows nothing";
    Master::SetReplay(false);
    level->sceneObject().SendMessage("FollowEnd");
    EXPECT_TRUE(level->GUIMessage->isProcessingAMessage());
    EXPECT_EQ(level->GUIMessage->messageText, "The ship is gone");
    EXPECT_EQ(level->GUIMessage->duration, MissionPattern::kFollowEndSeconds);
}

TEST_F(MissionPatternTest, FollowCompletedActsOnlyOnAFollowStep) {
    Fly();
    level->sceneObject().SendMessage("FollowCompleted");
    EXPECT_EQ(level->CurrentStepIndex, 0);
    EXPECT_FALSE(level->Steps[0]->Accomplished) << "outside a follow step nothing changes";
    level->SetStep(1);
    level->sceneObject().SendMessage("FollowCompleted");
    EXPECT_TRUE(level->Steps[1]->Accomplished);
    EXPECT_EQ(level->CurrentStep, nullptr) << "the last step is done";
}

TEST_F(MissionPatternTest, AnAirportMissingFromTheWorldStopsTheStart) {
    EXPECT_FALSE(MissionPattern::LoadWorldAtAirport(*level, "ZZZZ"));
    EXPECT_NE(level->StartError.find("\"ZZZZ\""), std::string::npos) << level->StartError;
}

TEST_F(MissionPatternTest, TheVehicleRidesItsSpotOnAMovingShipAndStartsAtItsBerth) {
    Aircraft& a = *level->ActiveAircraft;
    SceneObject& spot = rt.CreateObject("lnd1");
    spot.transform().SetPosition(Vec3(100, 10, 200));
    spot.transform().SetEulerAngles(Vec3(0, 90, 0));
    a.SetPosition(Vec3(103, 15, 196));
    a.transform().SetEulerAngles(Vec3(5, 40, 0));
    // The vehicle is 3 m along x, 5 m up and -4 m along z from the spot. For a spot heading 90
    // degrees that is 4 m right, 5 m up and 3 m ahead.
    const Vec3 offset = MissionPattern::PinOffset(*level, spot.transform());
    // Shifting by 180 before and after the fmod makes a heading such as 359.999 read as -0.001,
    // close to 0.
    EXPECT_NEAR(std::fmod(a.transform().eulerAngles().y + 180, 360.0f) - 180, 0, 1e-3) << "the heading turns to 0";
    EXPECT_NEAR(a.transform().eulerAngles().x, 5, 1e-3) << "the pitch is kept";
    // The ship sails on and turns: the vehicle stays on the same point of its deck.
    spot.transform().SetPosition(Vec3(400, 10, -50));
    spot.transform().SetEulerAngles(Vec3(0, 180, 0));
    MissionPattern::Pin(*level, spot.transform(), offset);
    // At heading 180 the spot's right is -x and its front is -z, so 4 right and 3 ahead give x =
    // 400 - 4 and z = -50 - 3.
    EXPECT_LT(Distance(a.transform().position(), Vec3(396, 15, -53)), 1e-2);

    SceneObject& berth = rt.CreateObject("DK1");
    berth.transform().SetPosition(Vec3(-500, 2, 80));
    berth.transform().SetEulerAngles(Vec3(0, 270, 0));
    a.RefuelOffset = Vec3(0, 3, 10);
    ASSERT_TRUE(MissionPattern::BerthStart(*level));
    // The berth faces -x, so 10 m ahead takes x from -500 to -510, and the 3 m of height are added
    // to 2.
    EXPECT_LT(Distance(a.transform().position(), Vec3(-510, 5, 80)), 1e-2) << "the offset in the berth's frame";
    EXPECT_NEAR(a.transform().eulerAngles().y, 270, 1e-3);
    // Called without a name above, BerthStart found DK1; a name that no object has makes it return
    // false.
    EXPECT_FALSE(MissionPattern::BerthStart(*level, "NOBERTH"));
}

}  // namespace
