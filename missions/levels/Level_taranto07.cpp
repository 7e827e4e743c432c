// Mission 0107's table, start and the men taken aboard at steps 3 and 6.
#include "missions/levels/Level_taranto07.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_ZodiacRescue.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/TrajectoryControllerSimple.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/Aircraft_ZODIAC.h"
#include "vehicles/eGearState.h"

namespace {

// The destroyer lies to south of San Pietro island; the men drifted off to the south-east.
constexpr WorldPlace kDestroyer{"RescueStation", 40.395f, 17.150f, 0};
// Degrees about the vertical axis. PlaceCarrier sets them as the ship's yaw, and the boat later
// takes its own yaw from the ship's transform, so changing this value turns both and swings the
// boat's start point around the ship.
constexpr float kDestroyerHeading = 250;
constexpr SeaScenery::Place kMan1{40.389, 17.158, 0};
constexpr SeaScenery::Place kMan2{40.3965, 17.1665, 0};
// The boat starts on the water off the destroyer's starboard quarter, on its heading.
const engine::Vec3 kBoatStart(25, 0, -40);

}  // namespace

// The order of the rows matters to SetStep, which tests step numbers. Counted from 0, rows 2 and 5
// play the two rescue sequences, and rows 3 and 6 are the flights that follow them. Adding or
// removing a row ahead of those means changing the numbers there as well.
std::vector<MissionRow> Level_taranto07::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("LB1").Object("LB1").Distance(300).Message(M::Key("taranto07_01")),
        MissionRow::Of<LevelStep_ZodiacRescue>("LB1")
            .Object("LB1")
            .Distance(30)
            .Briefing("taranto07_01")
            .Message(M::Key("taranto07_02")),
        MissionRow::Of<LevelStep_Sequence>("LB1")
            .Object("LB1")
            .Message(M::Timed("taranto07_06", 0, 12))
            .Sequence("RescueSequence"),
        MissionRow::Of<LevelStep_FlyTo>("LB2").Object("LB2").Distance(300).Message(M::Key("taranto07_03")),
        MissionRow::Of<LevelStep_ZodiacRescue>("LB2")
            .Object("LB2")
            .Distance(30)
            .Briefing("taranto07_03")
            .Message(M::Key("taranto07_02")),
        MissionRow::Of<LevelStep_Sequence>("LB2")
            .Object("LB2")
            .Message(M::Timed("msg_rescueing", 0, 10))
            .Sequence("RescueSequence1"),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("CAR")
            .Distance(100)
            .Briefing("msg_shipto")
            .Message(M::Key("taranto07_04")),
    };
}

void Level_taranto07::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto07>(); });
}

// The start values and the intro and final scripts are set before the base Awake, so they are in
// place when it runs. The scene comes after the world is loaded, because the ship and the men are
// placed by latitude and longitude.
void Level_taranto07::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_boat", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_boat", "wait for:8");
    Level_Mission::Awake();
    // An unknown airport ends the set-up here with StartError filled in and no steps built from
    // the table.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    // Needs the "Ocean" object by name, so it has to follow AddSea.
    MissionPattern::LetShipFloat();
    MissionPattern::PlaceCarrier(*this, kDestroyer, kDestroyerHeading);
    // Lying to for the rescue: the ship waits where it is.
    if (ActiveCarrier)
        if (auto* mover = ActiveCarrier->GetComponentInChildren<TrajectoryControllerSimple>(true)) mover->TargetSpeed = 0;
    // Reads the ship's position and heading, so it has to follow PlaceCarrier.
    SetStartBesideTheShip();
    PlaceSceneObjects();
    // Both sequences play the same script, but each needs its own name: the table's two sequence
    // rows refer to them separately, and the end event is formed from the name.
    MissionPattern::AddSequence(*this, "RescueSequence", "sequences/taranto07_rescue");
    MissionPattern::AddSequence(*this, "RescueSequence1", "sequences/taranto07_rescue");
    // Comes last because building a row looks up its target object by name at once; "LB1" and
    // "LB2" must already be in the scene.
    MissionTable::Build(*this, Table());
}

// Turns kBoatStart from the ship's frame into scene coordinates. For an unscaled ship at yaw 250,
// the offset (25, 0, -40) becomes about 29 along x and 37 along z from the ship's origin. The
// values are only stored here; InitMission moves the boat.
void Level_taranto07::SetStartBesideTheShip() {
    engine::SceneObject* ship = ActiveCarrier.get();
    // Without a ship or a vehicle the start fields keep the values they had.
    if (!ship || !ActiveAircraft) return;
    const engine::Vec3 at = ship->transform().TransformPoint(kBoatStart);
    StartX = at.x;
    // The height comes from the boat's own offset and not from the transformed point; it counts
    // from y = 0, the height PlaceCarrier gives the ship.
    StartY = ActiveAircraft->RefuelOffset.y;
    StartZ = at.z;
    StartRotationY = ship->transform().eulerAngles().y;
}

void Level_taranto07::PlaceSceneObjects() {
    LB1.Reset(&SeaScenery::PersonInWater("LB1", kMan1));
    LB2.Reset(&SeaScenery::PersonInWater("LB2", kMan2));
    SeaScenery::Tag(*LB1, "LB1").IsMainTarget = true;
    SeaScenery::Tag(*LB2, "LB2").IsMainTarget = true;
}

// Loading the world left the boat at its centre, so the stored pose is applied before the base
// set-up runs.
void Level_taranto07::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

// Switches off only the "Figure" below the man, so his own object stays active. A null man or a
// missing figure changes nothing.
void Level_taranto07::PickedUp(engine::SceneObject* man) {
    if (engine::SceneObject* figure = man ? man->FindInDescendants("Figure") : nullptr) figure->SetActive(false);
}

// The base class changes the step first. The cast gives null when there is no vehicle or it is of
// another class; the figure in the water is then still hidden, only the man aboard is not shown.
void Level_taranto07::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    auto* boat = dynamic_cast<Aircraft_ZODIAC*>(ActiveAircraft.get());
    if (StepIndex == 3) {
        if (boat) boat->EnableMarine1();
        PickedUp(LB1.get());
    } else if (StepIndex == 6) {
        if (boat) boat->EnableMarine2();
        PickedUp(LB2.get());
    }
}
