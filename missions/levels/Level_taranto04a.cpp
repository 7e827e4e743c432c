// Free flight 0104a's table and carrier start.
#include "missions/levels/Level_taranto04a.h"

#include "core/LevelModes.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/eGearState.h"

// One airport serves as the target name of both the take-off and the flight, and as the place to
// land, so the whole table follows the play item's airport. The take-off must stay the first row:
// Awake takes its step from the front of the built list.
std::vector<MissionRow> Level_taranto04a::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>(airport)
            .Distance(200)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_takeoffcarrier")),
        MissionRow::Of<LevelStep_FlyTo>(airport)
            .Distance(5000)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase"))
            .Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
    };
}

void Level_taranto04a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto04a>(); });
}

// The aircraft comes from the play item and is not fixed by the level.
std::string Level_taranto04a::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_taranto04a::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    const std::string airport = MissionPattern::PlayItemAirport();
    // Without a world there is no carrier and no table, and `step_takeoff` stays null, so
    // InitMission runs the base class's part alone.
    if (!MissionPattern::LoadWorldAtAirport(*this, airport)) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, TarantoPlaces::kCarrierStation, TarantoPlaces::kCarrierCourse);
    const auto made = MissionTable::Build(*this, Table(airport));
    // Calling front() on an empty vector is undefined, hence the test. The cast gives null if the
    // first step is of another type.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_taranto04a::InitMission() {
    // The carrier is put on its path first, then the jet on its deck.
    Level_FreeFlight::InitMission();
    // Init comes after the base call because the start spot is on the carrier: set up earlier, the
    // jet would be placed before the ship had been put on its path.
    if (step_takeoff) step_takeoff->Init();
}
