// The final approach's start and steps.
#include "missions/levels/Level_AirportFinal.h"

#include "core/ChallengerRelativePosition.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"

// Builds a fly-and-land mission for the default airport with a free flight as its last row, then
// starts it in the air. The world is loaded before the rows are built from it, and the vehicle is
// placed relative to a landing aid before the base class initialises the mission and the flight
// starts.
void Level_AirportFinal::Awake() {
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, "");
    std::vector<MissionRow> rows = ChallengeKit::FlyAndLandAirport(TW_Main::DefaultAirport);
    rows.push_back(ChallengeKit::FreeFlight(""));
    MissionTable::Build(*this, rows);
}

void Level_AirportFinal::InitMission() {
    TW_ILS* aid = nullptr;
    // Stops at the first entry that is not null. With none, aid ends up null and the vehicle keeps
    // the start it already had.
    for (const auto& ils : TW_ILS::AllILSs)
        if ((aid = ils.get())) break;
    if (aid) {
        engine::Random& r = engine::Random::Global();
        const float angle = static_cast<float>(r.Range(140, 220));
        const float distance = static_cast<float>(r.Range(-16000, -10000));
        const float direction = static_cast<float>(r.Range(-20, 20));
        const float height = static_cast<float>(r.Range(1000, 2000));
        setChallengerPosition(aid->transform(), ChallengerRelativePosition(true, angle, distance, direction, height));
    }
    Level_Replay::InitMission();
    StartMission();
}
