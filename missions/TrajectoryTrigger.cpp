// Switching a path follower to its next point as it passes a path point.
#include "missions/TrajectoryTrigger.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "missions/TrajectoryControllerSimple.h"

using namespace engine;

// Matches by object name alone. A matching collider without a parent yields null, and the contact
// is then ignored.
SceneObject* TrajectoryTrigger::Mover(Collider& other) const {
    if (other.sceneObject().name() != TriggerColliderName) return nullptr;
    return other.sceneObject().parent();
}

void TrajectoryTrigger::Send(SceneObject& mover) const {
    if (Message.empty()) return;
    if (Level* level = Level::ActiveLevel.get()) level->sceneObject().SendMessage(Message);
    mover.SendMessage(Message);
}

// The follower gets its new point and speed before the message goes out, so the new leg is in
// place when it is sent. A mover without a follower still gets the message.
void TrajectoryTrigger::OnTriggerEnter(Collider& other) {
    SceneObject* mover = Mover(other);
    if (!mover) return;
    if (auto* follower = mover->GetComponent<TrajectoryControllerSimple>()) {
        follower->NextTarget = NextTarget;
        if (OverridesSpeed) follower->TargetSpeed = TargetSpeed;
    }
    Send(*mover);
}
