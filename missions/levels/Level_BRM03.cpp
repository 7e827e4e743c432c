// The third carrier scene's steps and start.
#include "missions/levels/Level_BRM03.h"

#include "core/LevelModes.h"
#include "engine/physics/Rigidbody.h"
#include "missions/levels/ChallengeKit.h"
#include "vehicles/Aircraft.h"

// Sets up a carrier approach wholly inside Awake: world, steps, carrier path, then the vehicle's
// place astern. The path starts before the placement because the placement is relative to the
// carrier. The rigid body is put to sleep and woken last, after the move.
std::string Level_BRM03::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_BRM03::Awake() {
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, ChallengeKit::kCarrier);
    std::vector<MissionRow> rows = ChallengeKit::FlyAndLand(ChallengeKit::kCarrier);
    rows.push_back(ChallengeKit::FreeFlight(""));
    MissionTable::Build(*this, rows);
    StartCarrierPath();
    ChallengeKit::AsternOfCarrier(*this, false);
    // The body starts over from its new place.
    if (Aircraft* a = ActiveAircraft.get())
        if (engine::Rigidbody* body = a->Body()) {
            body->Sleep();
            body->WakeUp();
        }
}
