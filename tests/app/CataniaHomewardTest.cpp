// The last Catania levels in their real level scenes over the world data: each one's steps
// against its mission table, the helicopter's start on the destroyer at sea and its spot on the
// airfield, the jet's start in flight toward the carrier, and the two ships' starts in the gulf
// with the port's own berth marked for them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayItemRun.h"
#include "core/Level.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/levels/Level_catania06.h"
#include "missions/levels/Level_catania08.h"
#include "support/MissionTableCheck.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eAereoState.h"
#include "world/TW_WorldManager.h"

namespace {

using test::MissionRowCheck;
// Opens levels 0306, 0307, 0308 and 0308a through PlayItemRun and checks them at two stages. Right
// after Open the steps, ships and markers can be examined; Play then takes the level out of its
// briefing, so the checks of an aircraft in action follow it. A test that goes through several
// levels calls Fresh() before opening the next. Places are compared in the horizontal plane, and
// the world's height data tells sea from shore.
#define KIND(Step) MISSION_KIND(Step)

using CataniaHomewardTest = test::ScenarioLevelTest;

// Leaves y out, so flying height or the height of a deck adds nothing to the distance.
float Horizontal(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A point without height data is not taken for water, and the bottom must lie below -5, so
// shallows fail too: -4 gives false, -6 gives true.
bool OnOpenWater(const engine::Vec3& at) {
    const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z);
    return ground && *ground < -5;
}

TEST_F(CataniaHomewardTest, EachLevelsStepsAreItsMissionTable) {
    struct Mission {
        const char* id;
        std::vector<MissionRowCheck> rows;
    };
    // Rows stand in step order, so a row's index is the step's index in the level: the third row
    // of 0306 is the LevelStep_LandingNear that the next test fetches as Steps[2].
    const std::vector<Mission> missions = {
        {"0306",
         {
             {KIND(LevelStep_TakeOffCarrierTaxi), "LND", false, 200, "msg_takeofftirna", "msg_clearedtakeoff", 1, -1, "", "",
              ""},
             {KIND(LevelStep_FlyTo), "LND", false, 300, "msg_flytoairbase", "catania06_01", 1, -1, "", "", "flytoairbase"},
             {KIND(LevelStep_LandingNear), "LND", false, 40, "msg_landonairbase", "catania06_02", 1, -1, "", "",
              "landairbase"},
         }},
        {"0307",
         {
             {KIND(LevelStep_FlyTo), "DK1", false, 100, "msg_shipto", "catania07_01", 1, -1, "", "", ""},
             {KIND(LevelStep_Dock), "", false, 0, "msg_dock", "catania07_02", 0, 8, "", "", ""},
         }},
        {"0308",
         {
             {KIND(LevelStep_FlyTo), "CAR", true, 2000, "msg_flytocarrier", "catania08_01", 1, -1, "", "", "flycarrier"},
             {KIND(LevelStep_LandingCarrier), "CAR", true, 0, "msg_landoncarrier", "msg_clearedland", 1, -1, "", "",
              "landcarrier"},
         }},
        {"0308a",
         {
             {KIND(LevelStep_FlyTo), "DK1", true, 100, "msg_shipto", "taranto08_01", 1, -1, "", "", ""},
             {KIND(LevelStep_Dock), "", false, 0, "msg_dock", "taranto08_02", 0, 8, "", "", ""},
         }},
    };
    for (const Mission& mission : missions) {
        SCOPED_TRACE(mission.id);
        // The previous pass's run went out of scope at the end of its iteration, so no run of this
        // loop is still open here.
        Fresh();
        app::PlayItemRun run;
        // Open answers with a text, empty on success, which gtest prints on a mismatch. A failed
        // ASSERT leaves the whole test, so the missions after this one are then not checked.
        ASSERT_EQ(run.Open(mission.id, false), "");
        ASSERT_NE(run.level(), nullptr);
        test::ExpectMissionTable(*run.level(), mission.rows);
    }
}

TEST_F(CataniaHomewardTest, TheHelicopterLiftsOffTheDestroyerAtSeaForTheSpotOnTheAirfieldsApron) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0306", false), "");
    auto* level = dynamic_cast<Level_catania06*>(run.level());
    ASSERT_NE(level, nullptr);
    engine::SceneObject* destroyer = level->ActiveCarrier.get();
    ASSERT_NE(destroyer, nullptr);
    EXPECT_TRUE(OnOpenWater(destroyer->transform().position()));
    auto* landing = dynamic_cast<LevelStep_LandingNear*>(level->Steps[2].get());
    ASSERT_NE(landing, nullptr);
    ASSERT_TRUE(landing->LandingNearTarget);
    // Compares the objects themselves; the name check below would also pass for a different object
    // called "LND".
    EXPECT_EQ(landing->LandingNearTarget.get(), level->pad.get()) << "the spot the level set out";
    EXPECT_EQ(landing->LandingNearTarget->name(), "LND");

    // A fatal failure inside a helper only returns from the helper. The wrapper makes it end the
    // test as well, before the aircraft is used.
    ASSERT_NO_FATAL_FAILURE(Play(run));
    Aircraft& heli = *level->ActiveAircraft;
    EXPECT_LT(Horizontal(heli.transform().position(), destroyer->transform().position()), 80) << "on the destroyer";
    EXPECT_EQ(heli.Stato, eAereoState::APPONTATO) << "standing on its deck";
    // The spot lies on the airfield's ground, a short flight from the destroyer.
    const engine::Vec3 spot = level->pad->transform().position();
    const std::optional<float> ground = TW_WorldManager::GroundHeight(spot.x, spot.z);
    // Must come before the dereferences below, since reading an empty optional is undefined.
    ASSERT_TRUE(ground);
    EXPECT_GT(*ground, -1) << "ashore";
    EXPECT_NEAR(spot.y, *ground, 1) << "on the ground";
    const float away = Horizontal(spot, destroyer->transform().position());
    EXPECT_GT(away, 4000);
    EXPECT_LT(away, 9000);
    engine::SceneObject* airport = run.runtime().Find("LICC");
    ASSERT_NE(airport, nullptr);
    EXPECT_LT(Horizontal(spot, airport->transform().position()), 1500) << "at Fontanarossa";
}

TEST_F(CataniaHomewardTest, TheJetStartsInFlightOverTheGulfHeadingForTheCarrier) {
    app::PlayItemRun run;
    ASSERT_EQ(run.Open("0308", false), "");
    Level* level = run.level();
    ASSERT_NO_FATAL_FAILURE(Play(run));
    Aircraft& jet = *level->ActiveAircraft;
    engine::SceneObject* carrier = level->ActiveCarrier.get();
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(OnOpenWater(carrier->transform().position()));
    EXPECT_EQ(jet.Stato, eAereoState::INVOLO);
    EXPECT_GT(jet.transform().position().y, 400);
    ASSERT_NE(jet.Body(), nullptr);
    // The dot product with the nose direction counts only speed along the heading, so a jet that
    // is falling or sliding sideways does not pass. The factor 0.8 leaves room for some speed lost
    // since the start.
    EXPECT_GT(engine::Dot(jet.Body()->velocity(), jet.transform().forward()), Level_catania08::kStartSpeed * 0.8f);
    const engine::Vec3 to = carrier->transform().position() - jet.transform().position();
    // With x before z the angle runs from +z towards +x, the same sense as the yaw it is compared
    // with: a carrier straight along +x gives 90.
    const float bearing = std::atan2(to.x, to.z) * engine::kRad2Deg;
    // DeltaAngle takes the short way round, so a yaw of 350 against a bearing of 5 differs by 15
    // and not by 345.
    EXPECT_LT(std::fabs(engine::DeltaAngle(jet.transform().eulerAngles().y, bearing)), 20) << "toward the carrier";
    const float away = std::hypot(to.x, to.z);
    EXPECT_GT(away, 3000) << "outside the fly-to step's 2 km";
    EXPECT_LT(away, 10000);
}

TEST_F(CataniaHomewardTest, TheShipsStartAfloatInTheGulfWithThePortsOwnBerthMarked) {
    for (const char* id : {"0307", "0308a"}) {
        SCOPED_TRACE(id);
        Fresh();
        app::PlayItemRun run;
        ASSERT_EQ(run.Open(id, false), "");
        Level* level = run.level();
        Aircraft& ship = *level->ActiveAircraft;
        const engine::Vec3 start(level->StartX, level->StartY, level->StartZ);
        EXPECT_TRUE(OnOpenWater(start));
        // Checked before Play, while the level is still in its briefing.
        EXPECT_LT(Horizontal(ship.transform().position(), start), 1) << "waiting at its start through the briefing";

        engine::SceneObject* berth = run.runtime().Find("DK1");
        ASSERT_NE(berth, nullptr);
        EXPECT_EQ(run.runtime().Find("dockarea"), nullptr) << "the port's pier, not one the level brought";
        auto* tag = berth->GetComponent<TargetTag>();
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->Name, "DK1");
        const float away = Horizontal(start, berth->transform().position());
        EXPECT_GT(away, 1000) << "outside the port";
        EXPECT_LT(away, 3000);

        // Moved off during the intro, it is put back at its start when play begins.
        ship.SetPosition(start + engine::Vec3(40, 0, 40));
        // The move above leaves the ship about 56.6 from its start (40 along both x and z), so the
        // limit of 5 below can be met only if it has been brought back.
        ASSERT_NO_FATAL_FAILURE(Play(run));
        EXPECT_LT(Horizontal(ship.transform().position(), start), 5);
        // Taken as a wrapped difference, so headings on either side of north, such as 359 and 1,
        // still count as 2 apart.
        EXPECT_NEAR(engine::DeltaAngle(ship.transform().eulerAngles().y, level->StartRotationY), 0, 2);
        // Being moved about before play must not have advanced the mission.
        EXPECT_EQ(level->CurrentStepIndex, 0);
    }
}

}  // namespace
