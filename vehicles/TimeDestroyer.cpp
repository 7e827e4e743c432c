// Counting down to the removal.
#include "vehicles/TimeDestroyer.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void TimeDestroyer::FixedUpdate() {
    // The removal waits for the end of the frame: further steps of the same frame must not
    // remove or report it again.
    if (Delay <= 0 && !removed_) {
        removed_ = true;
        sceneObject().scene().runtime().Destroy(&sceneObject());
        Destroyed.Invoke();
    }
    Delay -= engine::Time::deltaTime();
}
