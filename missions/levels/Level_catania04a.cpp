// Free flight 0304a's table and carrier start.
#include "missions/levels/Level_catania04a.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

// Sets up a three-step flight: a taxi and take-off from the carrier, a leg to within 5000 of the
// airport, and a landing there. Awake loads the world around the airport, puts the carrier at sea
// and builds the steps from this table, keeping a pointer to the first. InitMission uses that
// pointer to set the take-off up once the base class has done its part.
std::vector<MissionRow> Level_catania04a::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>(airport)
            .Distance(500)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffcarrier"),
        MissionRow::Of<LevelStep_FlyTo>(airport)
            .Distance(5000)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase"))
            .Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
    };
}

void Level_catania04a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania04a>(); });
}

void Level_catania04a::Awake() {
    // The take-off step puts the jet on the carrier's taxi spot, engine idling, gear down.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    const std::string airport = MissionPattern::PlayItemAirport();
    // On a failed load step_takeoff keeps its null default, which InitMission checks for.
    if (!MissionPattern::LoadWorldAtAirport(*this, airport)) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    const auto made = MissionTable::Build(*this, Table(airport));
    // The take-off row has to stay first in Table, because only the front step is looked at. The
    // empty check comes first since front() on an empty list is undefined, and a first step of
    // another type gives null.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_catania04a::InitMission() {
    // The carrier is put on its path first, then the jet on its deck.
    Level_Mission::InitMission();
    if (step_takeoff) step_takeoff->Init();
}
