// Contact triggers report surfaces and the zone over open water (where a water landing is
// decided), never the other zones, the sea object or markers.
#include "vehicles/Pad.h"

#include "core/Master.h"
#include "vehicles/Aircraft.h"
#include "vehicles/LandingSurface.h"

void Pad::Report(engine::Collider& other) {
    const std::string& name = other.name();
    if ((LandingSurface::IsZone(name) && name != LandingSurface::OverOcean) || LandingSurface::NeverContact(other) || name == LandingSurface::Ocean ||
        Master::GameState() == eGameState::GAMEOVER)
        return;
    if (Aircraft* vehicle = LandingSurface::ContactVehicle(sceneObject(), vehicle_)) vehicle->Atterraggio(&other);
}
