// Circling a target with the rig.
#include "missions/commands/TSC_Orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using namespace engine;

// Moves the rig around a horizontal circle whose centre is fixed at Play(), one physics step at a
// time, and sets the camera's lens by its distance to the target. Script values are parsed into
// optionals, so Play() can tell a written value from a missing one and keep its random draw or
// default. FixedUpdate() then eases the pace, advances the angle and turns the rig to the look-at
// point.
bool TSC_Orbit::ReadParameters() {
    return ReadLookAt(TSC_lookattarget, TSC_lookatoffset) && ReadFloat("speed", speed_) &&
           ReadFloat("anglestart", anglestart_) && ReadFloat("deltafov", deltafov_) && ReadFloat("basefov", basefov_) &&
           ReadFloat("distance", distance_) && ReadFloat("startafter", startafter_);
}

// Ground at 50 m lifts a point at 20 m to 54 m, while ground at 18 m leaves it at 20 m. When the
// ground test fails, the kMinHeight floor still applies.
Vec3 TSC_Orbit::OffTheGround(Vec3 p) const {
    float ground = 0;
    if (GroundTest(p.x, p.z, ground) && ground > p.y) p.y = ground + kAboveGround;
    p.y = std::max(p.y, kMinHeight);
    return p;
}

void TSC_Orbit::Play() {
    RemoveOthersOfItsKind();
    SceneObject* target = TSC_target.get();
    if (!target) {
        Close();
        return;
    }
    refCamera.Reset(RigCamera());
    if (!TSC_lookattarget) TSC_lookattarget = TSC_target;
    // A shot of its own each time unless the script fixes it.
    Random& r = Random::Global();
    TSC_speed = static_cast<float>(r.Range(5, 20));
    // The random draw is converted to radians here; a scripted anglestart replaces it as written,
    // so it must be in radians already.
    TSC_anglestart = static_cast<float>(r.Range(0, 360)) * kDeg2Rad;
    TSC_deltafov = static_cast<float>(r.Range(5, 60));
    TSC_basefov = static_cast<float>(r.Range(1, 6));
    // The target's yaw at play is the base of the angle, so anglestart counts from the target's
    // heading.
    angle = target->transform().eulerAngles().y * kDeg2Rad;
    TSC_speed = speed_.value_or(TSC_speed);
    TSC_anglestart = anglestart_.value_or(TSC_anglestart);
    TSC_deltafov = deltafov_.value_or(TSC_deltafov);
    TSC_basefov = basefov_.value_or(TSC_basefov);
    TSC_distance = distance_.value_or(TSC_distance);
    TSC_startafter = startafter_.value_or(TSC_startafter);
    Vec3 centre = target->transform().TransformPoint(TSC_offset);
    // Lead a moving target so that it flies into the shot.
    if (auto* body = target->GetComponentInChildren<Rigidbody>()) centre += body->velocity() * TSC_for * 0.8f;
    initialPosition = OffTheGround(centre);
    TSequencerCommand::Play();
}

void TSC_Orbit::FixedUpdate() {
    if (!isPlaying) return;
    if (!refCamera) refCamera.Reset(RigCamera());
    const float dt = Time::fixedDeltaTime();
    if (Time::time() - startTime > TSC_startafter) {
        // Closes a share dt of the gap per step: with steps of 0.02 s, 2% of what is left, so the
        // pace approaches TSC_speed without overshooting.
        speed += (TSC_speed - speed) * dt;
        angle += dt * speed * Random::Global().Range(0.7f, 1.0f) * kDeg2Rad;
    }
    // Each step starts again from the centre's height, so the rig comes back down once it has
    // passed a hill.
    position = OffTheGround(Vec3(initialPosition.x + TSC_distance * std::sin(TSC_anglestart + angle), initialPosition.y,
                                 initialPosition.z + TSC_distance * std::cos(TSC_anglestart + angle)));
    Transform& t = rig().transform();
    t.SetPosition(position);
    TurnTo(t, TSC_lookattarget.get(), TSC_lookatoffset);
    Camera* cam = refCamera.get();
    SceneObject* target = TSC_target.get();
    // The lens is worked only while the camera is within 10 m of the rig.
    if (!cam || !target || Distance(cam->sceneObject().transform().position(), t.position()) >= 10) return;
    const float d = std::min(Distance(cam->sceneObject().transform().position(), target->transform().position()), 1000.0f);
    // At d = 0 the goal is basefov + deltafov, at 500 m e is 0.875 and an eighth of deltafov is
    // left, and from 1000 m on it is basefov alone.
    const float e = 1 - std::pow(1 - d / 1000, 3.0f);
    cam->fieldOfView += (TSC_basefov + TSC_deltafov * (1 - e) - cam->fieldOfView) * Clamp01(2 * dt);
    // Keeps the near plane 600 m short of the target but at least 2 m out; as d is capped at 1000,
    // it stays within 400 m.
    cam->nearClipPlane = std::max(2.0f, d - 600);
}
