// Handing a path follower's object over to the replay.
#include "missions/ReplayTrajectoryController.h"

#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/TrajectoryControllerSimple.h"

// Stops the path follower and makes the body kinematic before the base class receives the frame,
// so neither competes with the replay; an object may lack either component.
void ReplayTrajectoryController::InitReplay(const ObjectFrame& Frame) {
    if (auto* follower = sceneObject().GetComponent<TrajectoryControllerSimple>()) follower->SetEnabled(false);
    if (auto* body = sceneObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    ReplayObject::InitReplay(Frame);
}
