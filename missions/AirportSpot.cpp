// Spots beside an airport.
#include "missions/AirportSpot.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

// Looks the airport up by name on each update and keeps no pointer, so an unloaded airport leaves
// none dangling.
void AirportSpot::Update() { Follow(); }

bool AirportSpot::Follow() {
    engine::SceneObject* a = engine::Runtime::Current().Find(airport);
    if (!a) return false;
    transform().SetPosition(a->transform().TransformPoint(offset));
    return true;
}
