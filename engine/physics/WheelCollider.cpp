// The wheel collider: suspension ray, spring and damper, tyre forces, motor, brake and steering.
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// A body parented under the ground's body rides on it: its velocity is already relative to it.
bool RidesOn(const Rigidbody& body, const Rigidbody& ground) {
    for (const SceneObject* o = body.owner()->parent(); o; o = o->parent())
        if (o == ground.owner()) return true;
    return false;
}
}  // namespace

WheelCollider::WheelCollider() = default;

// No Bullet shape: the wheel is a ray.
Collider::Shape WheelCollider::BuildShape(const Vec3&) const { return {}; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    Vec3 up = t.up();
    float travel = grounded_ ? std::max(0.0f, hitDistance_ - radius_) : suspensionDistance_;
    position = t.TransformPoint(center_) - up * travel;
    rotation = t.rotation() * AngleAxis(steerAngle_, Vec3s::up) * AngleAxis(spin_ * kRad2Deg, Vec3s::right);
}

void WheelCollider::Probe(PhysicsWorld& world) {
    grounded_ = false;
    groundBody_ = nullptr;
    hit_ = WheelHit{};
    Rigidbody* rb = attachedRigidbody();
    if (!rb || !isActiveAndEnabled()) return;
    const Transform& t = transform();
    up_ = t.up();
    origin_ = t.TransformPoint(center_);
    float reach = suspensionDistance_ + radius_;
    compression_ = 0;
    if (!(reach > 0)) return;
    RaycastHit h;
    // Wheels roll on solid ground only, never on their own vehicle.
    if (!world.Raycast(origin_, -up_, &h, reach, kAllLayers, QueryTriggers::Ignore, rb)) return;
    grounded_ = true;
    hitDistance_ = h.distance;
    compression_ = reach - h.distance;
    hit_.point = h.point;
    hit_.normal = h.normal;
    hit_.collider = h.collider;
    groundBody_ = h.rigidbody;
    ++rb->groundedWheels_;
}

void WheelCollider::Apply(float dt, const Vec3& gravity) {
    Rigidbody* rb = attachedRigidbody();
    if (!grounded_ || !rb) {
        // Off the ground the motor spins the wheel and the brake stops it.
        float inertia = 0.5f * mass_ * radius_ * radius_;
        float w = rpm_ * 2 * kPi / 60;
        if (inertia > 0) {
            w += motorTorque_ / inertia * dt;
            float slow = brakeTorque_ / inertia * dt;
            w = w > 0 ? std::max(0.0f, w - slow) : std::min(0.0f, w + slow);
        }
        rpm_ = w * 60 / (2 * kPi);
        spin_ = std::fmod(spin_ + w * dt, 2 * kPi);
        wasGrounded_ = false;
        lastCompression_ = 0;
        return;
    }
    float rate = wasGrounded_ ? (compression_ - lastCompression_) / dt : 0;
    lastCompression_ = compression_;
    wasGrounded_ = true;
    float rest = Clamp01(spring_.targetPosition) * suspensionDistance_;
    // The suspension pushes, it never pulls the wheel down onto the ground.
    float load = std::max(0.0f, spring_.spring * (compression_ - rest) + spring_.damper * rate);
    hit_.force = load;

    Vec3 n = hit_.normal;
    Vec3 heading = AngleAxis(steerAngle_, up_) * transform().forward();
    Vec3 fwd = Normalize(ProjectOnPlane(heading, n));
    if (SqrMagnitude(fwd) == 0) fwd = Normalize(ProjectOnPlane(transform().up(), n));
    Vec3 side = Normalize(Cross(n, fwd));
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;

    // The tyre forces act level with the centre of mass: they turn the vehicle about its up axis
    // but do not rock it, which keeps the stiff grip below from feeding roll and pitch.
    Vec3 com = rb->worldCenterOfMass();
    Vec3 at = hit_.point + up_ * Dot(com - hit_.point, up_);
    Vec3 v = rb->GetPointVelocity(at);
    if (Rigidbody* ground = groundBody_.get(); ground && !RidesOn(*rb, *ground)) v -= ground->GetPointVelocity(hit_.point);
    float vF = Dot(v, fwd), vS = Dot(v, side);
    // The mass this wheel moves along a direction at that point, shared with the other grounded wheels.
    const btRigidBody& b = *rb->body_;
    const int wheels = std::max(1, rb->groundedWheels_);
    auto massAlong = [&](const Vec3& d) {
        btVector3 rd = bt::ToBt(at - com).cross(bt::ToBt(d));
        float inv = b.getInvMass() + rd.dot(b.getInvInertiaTensorWorld() * rd);
        return inv > 0 ? 1.0f / inv / float(wheels) : 0.0f;
    };
    float shareS = massAlong(side), shareF = massAlong(fwd);

    // Sideways: within the grip the tyre stops the sliding in this step (gravity along the slope
    // included); past it the tyre slides with what the curve gives.
    float needS = -shareS * (vS / dt + Dot(gravity, side));
    float gripS = sideways_.Peak() * load;
    float fs;
    if (std::fabs(vS) <= sideways_.extremumSlip)
        fs = Clamp(needS, -gripS, gripS);
    else
        fs = (needS < 0 ? -1.0f : 1.0f) * std::min(sideways_.Evaluate(vS) * load, std::fabs(needS));

    // Forward: the motor drives; the brake holds the wheel up to its torque; free rolling costs nothing.
    float ff = radius_ > 0 ? motorTorque_ / radius_ : 0;
    bool holding = false;
    if (brakeTorque_ > 0 && radius_ > 0) {
        float needF = -shareF * (vF / dt + Dot(gravity, fwd)) - ff;
        float cap = brakeTorque_ / radius_;
        float fb = Clamp(needF, -cap, cap);
        holding = std::fabs(fb) < cap;
        ff += fb;
    }
    float gripF = forward_.Peak() * load;
    ff = Clamp(ff, -gripF, gripF);

    // The tyre cannot give more than its grip in all directions together.
    float grip = std::max(gripF, gripS);
    float total = std::sqrt(ff * ff + fs * fs);
    if (total > grip && total > 0) {
        ff *= grip / total;
        fs *= grip / total;
    }
    hit_.forwardSlip = holding ? -vF : 0;
    hit_.sidewaysSlip = vS;

    Vec3 tyre = fwd * ff + side * fs;
    rb->AddForceAtPosition(up_ * load, hit_.point);
    rb->AddForceAtPosition(tyre, at);
    if (Rigidbody* ground = groundBody_.get(); ground && !ground->isKinematic())
        ground->AddForceAtPosition(-(up_ * load + tyre), hit_.point);

    float w = holding ? 0.0f : (radius_ > 0 ? vF / radius_ : 0);
    rpm_ = w * 60 / (2 * kPi);
    spin_ = std::fmod(spin_ + w * dt, 2 * kPi);
}

}  // namespace engine
