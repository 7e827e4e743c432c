// A wingman slot under the formation frame: a point that wanders a little around its place
// (within `range` on each axis, at 0.5 to 1 m/s) and carries the wingman model along, turned as
// its rotation reference. With the player on the ground the slot sits exactly on its place; in
// a won or lost game the slot and the model are left where they are.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class Gregario : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Aircraft;     // the wingman model placed at the slot
    engine::Ref<engine::SceneObject> RotationRef;  // whose rotation the model takes
    float range = 1;                // m, half-width of the wander box on each local axis
    engine::Vec3 initialPos{0};     // the slot's home in its parent's frame
    engine::Vec3 direction{0};      // the current wander point
    engine::Vec3 direction1{0};     // the wander point being approached
    float speed = 0;                // m/s, current wander speed
    float speed1 = 0;               // m/s, wander speed being approached
    float timeleft = 0;             // s until the next wander point

    void Awake() override;
    void FixedUpdate() override;
    // One wander step of dt whatever the game state, then the model is placed.
    void UpdateReplay(float deltaTime);

private:
    void Step(float dt);
    void PlaceModel();
};
