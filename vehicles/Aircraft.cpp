// The flight model's operations of the player vehicle.
#include "vehicles/Aircraft.h"

#include "engine/Transform.h"

void Aircraft::SetPosition(const engine::Vec3& Position) {
    transform().SetPosition(Position);
    lastPosition = Position;
}
