// The world at the scene's point and its free flight.
#include "missions/levels/Level_Ship.h"

#include "missions/levels/ChallengeKit.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

void Level_Ship::Awake() {
    Level_Replay::Awake();
    TW_Main::Init();
    if (TW_WorldManager* world = TW_WorldManager::instance()) world->LoadWorld(Latitude, Longitude);
    MissionTable::Build(*this, {ChallengeKit::FreeFlight("")});
}
