// Reaching a geographic point.
#include "core/steps/LevelStep_FlyToCoordinate.h"

#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

// Compares the world manager's current latitude and longitude, not the vehicle's scene position,
// with the goal, and completes the step inside Distance. The constructor without coordinates
// leaves the goal at 0, 0 until the fields are set.
LevelStep_FlyToCoordinate::LevelStep_FlyToCoordinate(std::shared_ptr<TextMessageEntity> me, std::string target)
    : LevelStep(std::move(me), std::move(target)) {}

LevelStep_FlyToCoordinate::LevelStep_FlyToCoordinate(std::shared_ptr<TextMessageEntity> me, std::string target,
                                                     float latitude, float longitude)
    : LevelStep(std::move(me), std::move(target)), Latitude(latitude), Longitude(longitude) {}

void LevelStep_FlyToCoordinate::Init() {
    LevelStep::Init();
    timeLeft = 6;
}

void LevelStep_FlyToCoordinate::Update() {
    LevelStep::Update();
    if (TW_WorldManager* world = TW_WorldManager::instance())
        if (TW_Main::Distance(Latitude, Longitude, world->CurrentLatitude, world->CurrentLongitude) < Distance) {
            // The subclass hook runs before Complete, so its effect is in place when the step
            // ends.
            Reached();
            Complete(false, true);
            return;
        }
    if (Aircraft* a = Vehicle()) RadarRule(a->Altitude, timeLeft, 6);
}
