// Sending a traffic aircraft on to its next leg with that leg's settings.
#include "missions/TrajectoryTriggerAircraft2.h"

#include "engine/SceneObject.h"
#include "missions/TrajectoryControllerAircraft.h"

// Replaces the base handler rather than extending it: a mover without an aircraft follower gets
// only the message.
void TrajectoryTriggerAircraft2::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject* mover = Mover(other);
    if (!mover) return;
    if (auto* follower = mover->GetComponent<TrajectoryControllerAircraft>()) {
        follower->NextTarget = NextTarget;
        if (OverridesSpeed) follower->TargetSpeed = TargetSpeed;
        // Unlike the speed, these settings are copied at each point, defaults included, so values
        // set on the follower last only until the next trigger.
        follower->SimplifyFollow = SimplifyFollow;
        follower->RotationSpeed = RotationSpeed;
        follower->SpeedFactor = SpeedFactor;
        follower->TargetDistance = TargetDistance;
    }
    Send(*mover);
}
