// The scene's player vehicle.
#include "world/SceneVehicle.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

// Asks the active level first; a level without an aircraft also falls through to the world
// manager, and null means neither gave a vehicle.
engine::SceneObject* SceneVehicle() {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return &a->sceneObject();
    if (TW_WorldManager* wm = TW_WorldManager::instance()) return wm->ActiveVehicle();
    return nullptr;
}
