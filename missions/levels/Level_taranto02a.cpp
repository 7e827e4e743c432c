// Free flight 0102a's table and random start.
#include "missions/levels/Level_taranto02a.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

// Describes a two-step return to an airport, flying to it and landing, and starts the vehicle
// already in flight. Awake sets the start values, loads the world round the play item's airport
// and builds the steps for it. InitMission then draws the actual start point, using the airport
// and base height that Awake stored.
std::vector<MissionRow> Level_taranto02a::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>(airport)
            .Distance(5000)
            .Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase"))
            .Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
    };
}

void Level_taranto02a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto02a>(); });
}

void Level_taranto02a::Awake() {
    RandomStart = false;
    StartY = kStartHeight;
    StartSpeed = 110;
    StartPotenza = 0.55f;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_flight", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    // Kept in a member because InitMission needs the same airport for its random start.
    airportid = MissionPattern::PlayItemAirport();
    // If the world fails to load, neither the sea nor any step is created.
    if (!MissionPattern::LoadWorldAtAirport(*this, airportid)) return;
    MissionPattern::AddSea(*this);
    MissionTable::Build(*this, Table(airportid));
}

void Level_taranto02a::InitMission() {
    Level_FreeFlight::InitMission();
    // A new point on every run of the intro set-up, so a restart starts somewhere else.
    const float low = StartY;
    // With StartY at 350 the height is drawn between 350 and 850. The lambda holds its own copy of
    // the lower bound, so changes to StartY during the call cannot shift the band.
    MissionPattern::RelativeRandomStart(*this, airportid, distanceMin, distanceMax,
                                        [low](engine::Random& r) { return r.Range(low, low + 500); });
}
