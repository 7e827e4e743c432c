// The aircraft pin.
#include "maps/pins/PinAircraft.h"

#include <cmath>

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/TextMesh.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapPin.h"
#include "maps/MapRig.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

using namespace engine;

// Copies the world's current position and the vehicle's heading into the map pin each frame, then
// places and turns the pin's object from them. Update needs a map pin, a world and an active map,
// and stops early where one is lacking. On a polar map longitude also enters the turn of the
// symbols and the compass.
std::string PinAircraft::CompassText(float angle) {
    int v = static_cast<int>(std::lround(Repeat(angle, 360)));
    // 359.7 rounds to 360, which has to read 000.
    if (v >= 360) v -= 360;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", v);
    return buf;
}

void PinAircraft::Start() {
    PinBase::Start();
    const float angle = mapPin ? mapPin->Angle : 0;
    for (auto& a : aircraft)
        if (a) a->transform().SetLocalEulerAngles(Vec3(0, 0, -angle));
}

void PinAircraft::Update() {
    PinBase::Update();
    if (!mapPin) return;
    valueUpdate += Time::deltaTime();
    if (valueUpdate > kTextEvery) {
        valueUpdate = 0;
        // Written before the angle is refreshed below, so it shows the heading of the previous
        // update.
        if (compassText) compassText->SetText(CompassText(mapPin->Angle));
    }
    TW_WorldManager* world = TW_WorldManager::instance();
    MapManager* map = MapManager::ActiveMapManager.get();
    if (!world || !map) return;
    mapPin->Latitude = world->CurrentLatitude;
    mapPin->Longitude = world->CurrentLongitude;
    SceneObject* vehicle = MapRig::Vehicle();
    // Without a vehicle the pole heading added here cancels out on the next line and the angle
    // stays as it was.
    const float yaw = vehicle ? vehicle->transform().eulerAngles().y : mapPin->Angle + world->PoleHeading;
    mapPin->Angle = yaw - world->PoleHeading;
    const Vec3 at = map->CalculatePosition(mapPin->Latitude, mapPin->Longitude);
    mapPin->Position = at;
    map->PlacePinObject(sceneObject(), at);
    const bool polar = map->mapMove && map->mapMove->Polar;
    if (compass) compass->transform().SetLocalEulerAngles(Vec3(0, 0, polar ? mapPin->Longitude : 0));
    // With angle 90 and longitude 30 the symbols turn by -60 on a polar map and by -90 otherwise.
    for (auto& a : aircraft)
        if (a) a->transform().SetLocalEulerAngles(Vec3(0, 0, -(polar ? mapPin->Angle - mapPin->Longitude : mapPin->Angle)));
    if (!map->FirstMoved) map->ZoomImmediate(mapPin->Latitude, mapPin->Longitude);
}
