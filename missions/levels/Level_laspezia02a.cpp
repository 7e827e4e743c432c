// Free flight 0202a's table and random start.
#include "missions/levels/Level_laspezia02a.h"

#include "core/steps/LevelStep_FreeFlight.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

std::vector<MissionRow> Level_laspezia02a::Table(const std::string& airport) {
    // One step without an objective; the airfield stays on the navigation for the way home.
    return {
        MissionRow::Of<LevelStep_FreeFlight>(airport)
            .Briefing("msg_freeflight")
            .Message(MissionMessage::Key("msg_freeflight")),
    };
}

void Level_laspezia02a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia02a>(); });
}

void Level_laspezia02a::Awake() {
    RandomStart = false;
    StartY = kStartHeight;
    StartSpeed = 150;
    StartPotenza = 0.6f;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_flight", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    airportid = MissionPattern::PlayItemAirport();
    if (!MissionPattern::LoadWorldAtAirport(*this, airportid)) return;
    MissionPattern::AddSea(*this);
    MissionTable::Build(*this, Table(airportid));
}

void Level_laspezia02a::InitMission() {
    Level_FreeFlight::InitMission();
    // A new point on every run of the intro set-up, so a restart starts somewhere else.
    const float low = StartY;
    MissionPattern::RelativeRandomStart(*this, airportid, distanceMin, distanceMax,
                                        [low](engine::Random& r) { return r.Range(low, low + 500); });
}
