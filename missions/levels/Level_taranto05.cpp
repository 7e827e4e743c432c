// Mission 0105's table, start and scene.
#include "missions/levels/Level_taranto05.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/eGearState.h"

namespace {

// The destroyer steams south-west from the carriers' station off the Cheradi islands; the ship in
// trouble lies stopped 6 km further out.
constexpr SeaScenery::Place kShip{40.345, 17.075, 120};
// The man hurt lies on the deck beside the helicopter spot.
const engine::Vec3 kCasualty(5, SeaScenery::kShipDeckHeight, -55);

}  // namespace

// The ship is the target of the first four steps, either as "SHP" or through its casualty "SHP1";
// the last two lead back to the carrier. `spot` must already be set when this is called, since the
// landing step is given that exact object and not one looked up by name.
std::vector<MissionRow> Level_taranto05::Table(const engine::Ref<engine::SceneObject>& spot) {
    using M = MissionMessage;
    // The set-up function copies the reference to the spot, so it does not depend on the caller's
    // argument still being there when it runs. Its static_cast is unchecked and holds only because
    // the row it belongs to makes a LevelStep_LandingNear.
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("SHP")
            .Distance(200)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_takeoffcarrier")),
        MissionRow::Of<LevelStep_FlyTo>("SHP")
            .Object("SHP")
            .Distance(1500)
            .Briefing("msg_flytotarget")
            .Message(M::Key("msg_flytotarget"))
            .Audio("flytotarget"),
        MissionRow::Of<LevelStep_Sequence>("SHP1").Object("SHP1").Message(M::Timed("taranto05_01", 0, 10)).Sequence("seq1"),
        MissionRow::Of<LevelStep_LandingNear>("SHP")
            .Distance(30)
            .Briefing("msg_landingnear")
            .SetUp([spot](LevelStep& s) { static_cast<LevelStep_LandingNear&>(s).LandingNearTarget = spot; }),
        MissionRow::Of<LevelStep_Sequence>("SHP1")
            .Object("SHP1")
            .Message(M::Timed("msg_rescueing", 0, 10))
            .Sequence("RescueSequence"),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("taranto05_02"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_taranto05::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto05>(); });
}

void Level_taranto05::Awake() {
    // The take-off step puts the helicopter on the destroyer's deck, rotor idling.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    // If the world does not load, nothing below is made, and the null `step_takeoff` makes
    // InitMission skip the take-off set-up.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, TarantoPlaces::kCarrierStation, TarantoPlaces::kCarrierCourse);
    // This has to come before the table is built: it fills `lnd1`, which is passed to Table, and
    // it creates the "SHP" and "SHP1" objects that the rows refer to.
    PlaceSceneObjects();
    // The two sequence names must match those in the table's sequence rows: "seq1" plays on
    // reaching the ship, "RescueSequence" after the landing.
    MissionPattern::AddSequence(*this, "seq1", "sequences/taranto05_ship");
    MissionPattern::AddSequence(*this, "RescueSequence", "sequences/taranto05_rescue");
    const auto made = MissionTable::Build(*this, Table(lnd1));
    // The take-off is the table's first row, so its step is the first one built. An empty list
    // gives null, and so does a first step of another type.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_taranto05::PlaceSceneObjects() {
    engine::SceneObject& ship = SeaScenery::StoppedShip("SHP", kShip);
    SeaScenery::Tag(ship, "SHP").IsMainTarget = true;
    // The search covers this ship's descendants only, so a spot of the same name on the destroyer
    // cannot be picked up.
    lnd1.Reset(ship.FindInDescendants("Spot"));
    // As a child of the ship, the casualty takes its position in the ship's own axes: 5 m to the
    // side and 55 m aft, turned along with the ship's heading of 120 degrees.
    engine::SceneObject& casualty = ship.CreateChild("SHP1");
    casualty.transform().SetLocalPosition(kCasualty);
    SeaScenery::Tag(casualty, "SHP1");
}

void Level_taranto05::InitMission() {
    // The destroyer first goes on its way, then the helicopter onto its deck.
    Level_Mission::InitMission();
    // The pointer is null when Awake stopped early or found no take-off step; the base class's
    // set-up has run either way.
    if (step_takeoff) step_takeoff->Init();
}
