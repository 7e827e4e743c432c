// Flying a traffic aircraft along its path: fixed-radius turns, bank, pacing of the player.
#include "missions/TrajectoryControllerAircraft.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Carrier.h"

using namespace engine;

namespace {

// Turns `from` toward `to` by at most maxRadians, keeping the length of `from`.
Vec3 TurnToward(const Vec3& from, const Vec3& to, float maxRadians) {
    const Vec3 a = Normalize(from), b = Normalize(to);
    // A zero vector has no direction to turn from or to, as when the aircraft is exactly on its
    // point, so the heading stays as it is.
    if (SqrMagnitude(a) == 0 || SqrMagnitude(b) == 0) return from;
    const float angle = Angle(a, b) * kDeg2Rad;
    if (angle <= maxRadians) return b * Magnitude(from);
    Vec3 axis = Cross(a, b);
    // Opposite directions give a cross product near zero, which cannot serve as an axis. Up is
    // used instead, or right when the nose is almost vertical, because turning about an axis
    // parallel to the nose would not move it.
    if (SqrMagnitude(axis) < 1e-12f) axis = std::fabs(a.y) < 0.99f ? Vec3s::up : Vec3s::right;  // straight behind
    return AngleAxis(maxRadians * kRad2Deg, Normalize(axis)) * from;
}

}  // namespace

// With the default settings and V = 250, a player 2500 m behind gives 150, one 1000 m behind gives
// 240, and one not behind gives 280. The far-behind case has only the lower bound: V = 600 gives
// 500, above SpeedMax.
float TrajectoryControllerAircraft::PacedSpeed(float V, float d, bool playerBehind, float targetDistance,
                                                float speedMin, float speedMax, float deltaSpeed) {
    if (d > kFarBehind && playerBehind) return std::max(V - 100, speedMin);
    if (d < kFarBehind && playerBehind && d > targetDistance) return Clamp(V - deltaSpeed, speedMin, speedMax);
    return Clamp(V + 3 * deltaSpeed, speedMin, speedMax);
}

// Replaces the base set-up without calling it, so AutoStart and setted play no part here;
// TargetSpeed alone decides between flying and parked.
void TrajectoryControllerAircraft::Start() {
    if (PointCount() == 0) return;
    rigb.Reset(sceneObject().GetComponent<Rigidbody>());
    currentSpeed = TargetSpeed;
    int start = 0, next = 0;
    StartIndices(start, next);
    NextTarget.Reset(Point(next));
    // SetPosition may already have placed the aircraft on a deck. That pose is kept, while the
    // next point and the speed are still set up.
    if (!initialized) {
        PlaceAtStart(start, next);
        lastOrientationY = transform().eulerAngles().y;
        initialized = true;
    }
    if (!rigb) return;
    if (TargetSpeed > 0) {
        rigb->SetKinematic(false);
        rigb->SetVelocity(transform().forward() * currentSpeed);
    } else {
        rigb->SetKinematic(true);  // parked until sent off
    }
}

void TrajectoryControllerAircraft::SetPosition(Transform& parent, const Vec3& position, const Vec3& euler) {
    initialized = true;
    transform().SetParent(&parent, true);
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles(euler);
}

// A negative index finds no point and clears the target, as does an empty path; FixedUpdate then
// holds a released aircraft at zero velocity.
void TrajectoryControllerAircraft::SetNextTarget(int index) {
    SceneObject* point = Point(index < PointCount() ? index : 0);
    NextTarget.Reset(point);
    if (point) Log::Info("traffic " + sceneObject().name() + " heads for " + point->name());
}

void TrajectoryControllerAircraft::SetNextTarget(SceneObject* nextTarget) { NextTarget.Reset(nextTarget); }

// The kinematic flag is what marks an aircraft as parked. One already flying only gets a new
// target speed, and currentSpeed eases toward it in FixedUpdate. After parking, currentSpeed
// begins at 0, so the aircraft accelerates instead of jumping to speed.
void TrajectoryControllerAircraft::SetTargetSpeed(float speed) {
    if (rigb && rigb->isKinematic()) {
        transform().SetParent(nullptr, true);
        rigb->SetKinematic(false);
    }
    TargetSpeed = speed;
}

// The speed is set even when there is no active level or carrier, so the aircraft still leaves.
void TrajectoryControllerAircraft::SetLaunch(float speed) {
    if (Level* level = Level::ActiveLevel.get(); level && level->ActiveCarrier)
        if (auto* carrier = level->ActiveCarrier->GetComponent<Carrier>()) carrier->Launch2();
    SetTargetSpeed(speed);
}

float TrajectoryControllerAircraft::SpeedTarget() const {
    Level* level = Level::ActiveLevel.get();
    Aircraft* player = level ? level->ActiveAircraft.get() : nullptr;
    if (!SimplifyFollow || !player || player->Velocita <= kPacingMinPlayerSpeed || !NextTarget) return TargetSpeed;
    const Vec3 me = transform().position(), them = player->transform().position();
    const Vec3 point = NextTarget->transform().position();
    // Behind is judged by distance to the next point, not by where the nose points. With a lead of
    // 200 m and this aircraft 3000 m from the point, a player 3300 m from it is behind, one at
    // 3100 m is not.
    const bool behind = Distance(them, point) > TargetDistance + Distance(me, point);
    return PacedSpeed(player->Velocita, Distance(me, them), behind, TargetDistance, SpeedMin, SpeedMax,
                      SimplifyDeltaSpeed);
}

void TrajectoryControllerAircraft::Steer(const Vec3& point, float dt) {
    // Distance flown divided by radius is the turn in radians: 200 m/s for 0.02 s is 4 m, and 4 /
    // 1400 is about 0.0029 rad or 0.16 degrees. Speed therefore cancels out of the radius, and
    // RotationSpeed 2 halves it to 700 m.
    const float maxTurn = dt / kTurnRadius * currentSpeed * RotationSpeed;
    const Vec3 forward = TurnToward(transform().forward(), point - transform().position(), maxTurn);
    if (SqrMagnitude(forward) == 0) return;
    const Vec3 e = EulerAngles(LookRotation(forward));
    // Roll stays 0 on this object because Bank puts it on the model child; rolling both would add
    // up.
    transform().SetEulerAngles(Vec3(e.x, e.y, 0));
}

void TrajectoryControllerAircraft::Bank(float headingChange, float dt) {
    if (sceneObject().children().empty()) return;
    Transform& model = sceneObject().children().front()->transform();
    // A heading change of 0.06 degrees in 0.02 s is 3 degrees a second and asks for -30 degrees of
    // bank; from 9 degrees a second on, the limit of 90 holds. The division needs a dt above 0.
    const float wanted = Clamp(headingChange / dt * kBankPerTurnRate, -kMaxBank, kMaxBank);
    model.SetLocalEulerAngles(Vec3(0, 180, LerpAngle(model.localEulerAngles().z, wanted, dt)));
}

void TrajectoryControllerAircraft::FixedUpdate() {
    if (Master::Replay() || !rigb || rigb->isKinematic()) return;
    SceneObject* point = NextTarget.get();
    // Only the body is stopped: currentSpeed is kept, so flight resumes at the old speed once the
    // game is playing and there is a point.
    if (Master::GameState() != eGameState::PLAYING || !point) {
        rigb->SetVelocity(Vec3(0));
        return;
    }
    const float dt = Time::deltaTime();
    currentTargetSpeed = SpeedTarget();
    const float heading = transform().eulerAngles().y;
    // Read before Steer, so this is the turn made since the previous step. DeltaAngle handles the
    // wrap: from 359 to 1 degree counts as 2, not -358.
    const float change = DeltaAngle(lastOrientationY, heading);
    lastOrientationY = heading;
    Steer(point->transform().position(), dt);
    Bank(change, dt);
    currentSpeed = Lerp(currentSpeed, currentTargetSpeed, dt * SpeedFactor);
    // Set after Steer so that the velocity follows the new nose direction; otherwise the aircraft
    // would slide sideways through a turn.
    rigb->SetVelocity(transform().forward() * currentSpeed);
}
