// Real-time spin.
#include "world/SimpleRotation.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

// Turns the object by angle times the real time since the last frame; the negative start value
// makes the first step zero.
void SimpleRotation::Update() {
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    const float dt = lasttime < 0 ? 0 : now - lasttime;
    lasttime = now;
    transform().Rotate(angle * dt);
}
