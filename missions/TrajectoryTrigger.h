// A trigger on a path point: when the named collider of a path follower passes through it, the
// follower is sent on to the next point (with a new speed, if asked) and a message goes out by
// name to the level and to the moving object.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class TrajectoryTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> NextTarget;  // the point to steer to after this one
    std::string Message;                          // sent by name when passed; empty = none
    std::string TriggerColliderName;              // the object name of the collider that counts
    bool OverridesSpeed = false;                  // also set the follower's TargetSpeed
    float TargetSpeed = 15;                       // m/s

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // The object that carries the follower: the parent of the collider that counts, or none.
    engine::SceneObject* Mover(engine::Collider& other) const;
    // The message to the active level first, then to the moving object; neither must answer.
    void Send(engine::SceneObject& mover) const;
};
