// Following the player's pose with a lag in attitude.
#include "missions/pianrit.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Takes the followed object's position whole in a physics step and eases only the rotation, so the
// lag is in attitude alone. Start detaches the frame, Reset drops the lag by copying the full
// pose, and FixedUpdate destroys the frame's own object once S1 is gone.
void pianrit::Start() {
    transform().SetParent(nullptr, true);
    actualSpeed = speed;
}

void pianrit::Reset() {
    if (!S1) return;
    transform().SetPositionAndRotation(S1->transform().position(), S1->transform().rotation());
}

void pianrit::FixedUpdate() {
    SceneObject* followed = S1.get();
    if (!followed) {
        Runtime::Current().Destroy(&sceneObject());
        return;
    }
    if (Master::Replay()) return;
    const float dt = Time::deltaTime();
    transform().SetPosition(followed->transform().position());
    Level* level = Level::ActiveLevel.get();
    Aircraft* player = level ? level->ActiveAircraft.get() : nullptr;
    if (player && player->Stato != eAereoState::INVOLO) {
        // Left low here so that the easing climbs back gradually after take-off: with dt 0.02 the
        // first airborne step gives 0.1 + 3.9 * 0.02 = 0.178.
        actualSpeed = kGroundRate;
        const Vec3 e = transform().eulerAngles();
        const float heading = followed->transform().eulerAngles().y;
        transform().SetEulerAngles(Vec3(LerpAngle(e.x, 0, dt), LerpAngle(e.y, heading, dt), LerpAngle(e.z, 0, dt)));
        return;
    }
    actualSpeed = Lerp(actualSpeed, speed, dt);
    transform().SetRotation(Lerp(transform().rotation(), followed->transform().rotation(), dt * actualSpeed));
}
