// Mission 0208's table, start and the marine taken into the boat at step 3.
#include "missions/levels/Level_laspezia08.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_ZodiacRescue.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Aircraft_ZODIAC.h"
#include "vehicles/eGearState.h"

namespace {

// The patrol ship lies to south of Palmaria and Tino, head to the sea; the marine has drifted a
// kilometre downwind to the east.
constexpr SeaScenery::Place kShip{44.0150, 9.8350, 250};
constexpr SeaScenery::Place kMarine{44.0120, 9.8480, 0};
// The boat starts on the water off the ship's quarter, on its heading, m in the ship's frame.
const engine::Vec3 kBoatStart(25, 0, -40);

}  // namespace

std::vector<MissionRow> Level_laspezia08::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("WP1").Object("WP1").Distance(300).Briefing("msg_flytowaypoint"),
        MissionRow::Of<LevelStep_ZodiacRescue>("WP1")
            .Object("WP1")
            .Distance(30)
            .Briefing("laspezia08_02")
            .Message(M::Key("laspezia08_01")),
        MissionRow::Of<LevelStep_Sequence>("WP1")
            .Object("WP1")
            .Message(M::Timed("msg_rescueing", 0, 10))
            .Sequence("RescueSequence"),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("CAR")
            .Distance(150)
            .Briefing("msg_shipto")
            .Message(M::Key("laspezia08_03")),
    };
}

void Level_laspezia08::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia08>(); });
}

void Level_laspezia08::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_boat", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_boat", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::LetShipFloat();
    PlaceSceneObjects();
    MissionPattern::AddSequence(*this, "RescueSequence", "sequences/taranto07_rescue");
    MissionTable::Build(*this, Table());
}

void Level_laspezia08::PlaceSceneObjects() {
    engine::SceneObject& ship = SeaScenery::StoppedShip("CAR", kShip);
    SeaScenery::Tag(ship, "CAR");
    engine::SceneObject& marine = SeaScenery::PersonInWater("WP1", kMarine);
    SeaScenery::Tag(marine, "WP1").IsMainTarget = true;
    Marine.Reset(marine.FindInDescendants("Figure"));
    // The boat starts beside the ship, on its heading.
    const engine::Vec3 at = ship.transform().TransformPoint(kBoatStart);
    StartX = at.x;
    StartY = ActiveAircraft ? ActiveAircraft->RefuelOffset.y : 0;
    StartZ = at.z;
    StartRotationY = kShip.heading;
}

void Level_laspezia08::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

void Level_laspezia08::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex != kBackToTheShip) return;
    // The marine is in the boat now: its two figures show, the one in the water goes.
    if (auto* boat = dynamic_cast<Aircraft_ZODIAC*>(ActiveAircraft.get())) {
        boat->EnableMarine1();
        boat->EnableMarine2();
    }
    if (Marine) Marine->SetActive(false);
}
