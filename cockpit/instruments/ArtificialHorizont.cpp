// The horizon disc's levelling.
#include "cockpit/instruments/ArtificialHorizont.h"

#include "engine/SceneObject.h"

// Rewrites the disc's angles at every physics step, taking only the yaw from its parent, or 0
// without one.
void ArtificialHorizont::FixedUpdate() {
    engine::Transform* parent = transform().parent();
    const float yaw = parent ? parent->eulerAngles().y : 0.0f;
    transform().SetEulerAngles(engine::Vec3(0, yaw, 0));
}
