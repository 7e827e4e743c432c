// A rigid body: its settings, velocities, forces and teleports over a Bullet body.
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bt::Finite;
using bt::FromBt;
using bt::ToBt;

// Wraps one Bullet body that exists from construction on, so settings can be made before the
// object joins a world. Settings are kept in members and pushed to Bullet by the Apply methods.
// While world_ is set, changes of kind, centre of mass or pose are handed to PhysicsWorld.
// OnEnable adds the body to that world; disabling, detaching and destruction take it out. Pose
// reads choose between the object's transform and the Bullet body, depending on which moved last.
Rigidbody::Rigidbody() {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, bt::NoShape(), btVector3(0.1f, 0.1f, 0.1f));
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0.6f;
    body_ = std::make_unique<btRigidBody>(info);
    // A Bullet world sets its own gravity on bodies added to it; the flag keeps the value from
    // ApplyGravity.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    ApplySleepThreshold();
}

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

// One latch serves every kind of value: after a NaN force is reported, a NaN velocity is dropped
// silently.
bool Rigidbody::Refused(bool finite, const char* what) {
    if (finite) return false;
    if (!warnedNonFinite_) {
        warnedNonFinite_ = true;
        std::string who = owner() ? " of \"" + owner()->name() + "\"" : "";
        Log::Warning(std::string("rigid body") + who + ": a " + what + " that is not finite was ignored (not reported again)");
    }
    return true;
}

void Rigidbody::SetMass(float kg) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(kg > 0)) {
        Log::Warning("a rigid body's mass must be above 0; kept " + std::to_string(mass_) + " kg");
        return;
    }
    mass_ = kg;
    // Moments set by hand stay fixed and only their per-kg form changes; otherwise they scale with
    // the mass: 0.1 per kg at 5 kg gives 0.5.
    if (inertiaSet_)
        unitInertia_ = inertia_ / mass_;
    else
        inertia_ = unitInertia_ * mass_;
    ApplyMassProps();
    body_->activate(true);
}

void Rigidbody::ApplyMassProps() {
    if (kinematic_) {
        // Bullet reads mass 0 as infinite mass, so no force or contact moves the body.
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        Vec3 moments = inertiaSet_ ? inertia_ : unitInertia_ * mass_;
        body_->setMassProps(mass_, ToBt(moments));
    }
    // setMassProps changes only the local inertia; the world-space inverse the solver uses must be
    // rebuilt from it.
    body_->updateInertiaTensor();
    ApplyGravity();
}

void Rigidbody::ApplyGravity() {
    Vec3 g = (world_ && useGravity_ && !kinematic_) ? world_->gravity() : Vec3(0);
    body_->setGravity(ToBt(g));
}

void Rigidbody::ApplyFactors() {
    using C = RigidbodyConstraints;
    // Bullet multiplies motion by these factors per world axis: FreezePositionY alone gives a
    // linear factor of (1, 0, 1).
    auto axis = [&](C flag) { return HasFlag(constraints_, flag) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(axis(C::FreezePositionX), axis(C::FreezePositionY), axis(C::FreezePositionZ)));
    body_->setAngularFactor(btVector3(axis(C::FreezeRotationX), axis(C::FreezeRotationY), axis(C::FreezeRotationZ)));
}

void Rigidbody::ApplySleepThreshold() { body_->setSleepingThresholds(sleepThreshold_, sleepThreshold_); }

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    ApplyGravity();
    if (!kinematic_) body_->activate(true);
}

void Rigidbody::SetKinematic(bool on) {
    // Setting the same value again must not drop a pending move target or the sleep flag.
    if (kinematic_ == on) return;
    kinematic_ = on;
    kinematicAsleep_ = false;
    hasMoveTarget_ = false;
    if (world_)
        world_->BodyTypeChanged(*this);
    else
        ApplyMassProps();
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    ApplyFactors();
}

Vec3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
    // Kinematic bodies return before the check, so they ignore even a non-finite value without a
    // warning.
    if (kinematic_ || Refused(Finite(v), "velocity")) return;
    body_->setLinearVelocity(ToBt(v));
    body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (kinematic_ || Refused(Finite(w), "angular velocity")) return;
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

namespace {
Vec3 SafeDivide(const Vec3& a, const Vec3& s) {
    // An axis with zero scale keeps its value undivided, which avoids infinities for flattened
    // objects.
    return Vec3(s.x != 0 ? a.x / s.x : a.x, s.y != 0 ? a.y / s.y : a.y, s.z != 0 ? a.z / s.z : a.z);
}
}  // namespace

Vec3 Rigidbody::centerOfMass() const {
    if (comSet_) return comLocalSet_;
    // comOffset_ is in world units, so the scale is divided out: an offset of 2 at scale 4 is 0.5
    // locally.
    return owner() ? SafeDivide(comOffset_, transform().lossyScale()) : comOffset_;
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
    if (Refused(Finite(local), "centre of mass")) return;
    comSet_ = true;
    comLocalSet_ = local;
    if (world_) world_->BodyMassChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    comSet_ = false;
    if (world_) world_->BodyMassChanged(*this);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (world_) return FromBt(body_->getCenterOfMassPosition());
    return position() + rotation() * (transform().lossyScale() * centerOfMass());
}

void Rigidbody::SetInertiaTensor(const Vec3& moments) {
    if (Refused(Finite(moments), "inertia tensor")) return;
    inertiaSet_ = true;
    // Bullet takes a moment of 0 as no turning at all about that axis, hence the small floor.
    inertia_ = glm::max(moments, Vec3(1e-6f));
    unitInertia_ = inertia_ / mass_;
    if (world_)
        world_->BodyMassChanged(*this);
    else
        ApplyMassProps();
}

void Rigidbody::ResetInertiaTensor() {
    inertiaSet_ = false;
    if (world_) world_->BodyMassChanged(*this);
}

void Rigidbody::SetSleepThreshold(float v) {
    sleepThreshold_ = v > 0 ? v : 0;
    ApplySleepThreshold();
}

bool Rigidbody::IsSleeping() const {
    if (kinematic_) return kinematicAsleep_;
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (kinematic_) {
        kinematicAsleep_ = true;
    } else {
        // Velocities are cleared so that the body does not resume its old motion when woken.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Forced, because the plain setter leaves a body in DISABLE_DEACTIVATION, the state WakeUp
    // gives kinematic bodies, unchanged.
    body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (kinematic_) {
        kinematicAsleep_ = false;
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic_ || Refused(Finite(force), "force")) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        // Multiplying by the mass cancels Bullet's division: 2 m/s² on 4 kg becomes 8 N, and 8 / 4
        // is 2 again.
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(f * mass_); break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (kinematic_ || Refused(Finite(torque), "torque")) return;
    btVector3 t = ToBt(torque);
    // For the mass-free modes the torque is what gives that angular change with this inertia.
    auto inertiaTimes = [&](const btVector3& w) {
        const btMatrix3x3& r = body_->getWorldTransform().getBasis();
        // Read from the right: into the body's principal axes, times the moments there, back to
        // world axes.
        return r * (body_->getLocalInertia() * (r.transpose() * w));
    };
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration: body_->applyTorque(inertiaTimes(t)); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body_->applyTorqueImpulse(inertiaTimes(t)); break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) { AddTorque(rotation() * localTorque, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (kinematic_ || Refused(Finite(force) && Finite(worldPoint), "force")) return;
    btVector3 f = ToBt(force);
    // Bullet wants the arm from the centre of mass in world axes; a zero arm gives a pure push
    // without torque.
    btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body_->applyForce(f, rel); break;
        // The mass factor makes only the linear part independent of mass; the turn still depends
        // on the inertia.
        case ForceMode::Acceleration: body_->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: body_->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: body_->applyImpulse(f * mass_, rel); break;
    }
    body_->activate(true);
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
    // Adds the turning part ω × r: ω = (0, 2, 0) with arm (1, 0, 0) contributes (0, 0, -2).
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vec3 Rigidbody::GetRelativePointVelocity(const Vec3& localPoint) const {
    return GetPointVelocity(position() + rotation() * (transform().lossyScale() * localPoint));
}

// Code that moved the object since the last step has not reached the body yet: the object's own
// pose is the current one (or a turn right after a move would put the object back).
bool Rigidbody::MovedByCode() const {
    return transform().position() != writtenPos_ || transform().rotation() != writtenRot_;
}

Vec3 Rigidbody::position() const {
    if (!world_ || MovedByCode()) return transform().position();
    // Undoes the body frame's offset from the object: with an offset of (0, 1, 0) and no rotation,
    // a body at height 5 puts the object at 4.
    btTransform o = body_->getWorldTransform() * bt::Pose(comOffset_, principal_).inverse();
    return FromBt(o.getOrigin());
}

Quat Rigidbody::rotation() const {
    if (!world_ || MovedByCode()) return transform().rotation();
    btTransform o = body_->getWorldTransform() * bt::Pose(comOffset_, principal_).inverse();
    return bt::RotationOf(o);
}

void Rigidbody::SetPosition(const Vec3& p) { Teleport(p, rotation()); }
void Rigidbody::SetRotation(const Quat& q) { Teleport(position(), q); }

void Rigidbody::Teleport(const Vec3& p, const Quat& q) {
    if (Refused(Finite(p) && Finite(q), "pose")) return;
    Transform& t = transform();
    t.SetPosition(p);
    t.SetRotation(q);
    // A move still pending would otherwise carry the body away from the new pose.
    hasMoveTarget_ = false;
    // Read back from the transform, not copied from p and q, because MovedByCode compares exactly.
    writtenPos_ = t.position();
    writtenRot_ = t.rotation();
    if (world_) world_->BodyTeleported(*this);
}

void Rigidbody::MovePosition(const Vec3& p) {
    if (Refused(Finite(p), "position")) return;
    if (!kinematic_ || !world_) {
        SetPosition(p);
        return;
    }
    // The first call of a step fills in the other half from the current pose; after MoveRotation
    // the requested turn is kept, so both calls combine in either order.
    if (!hasMoveTarget_) moveRot_ = rotation();
    hasMoveTarget_ = true;
    movePos_ = p;
}

void Rigidbody::MoveRotation(const Quat& q) {
    if (Refused(Finite(q), "rotation")) return;
    if (!kinematic_ || !world_) {
        SetRotation(q);
        return;
    }
    if (!hasMoveTarget_) movePos_ = position();
    hasMoveTarget_ = true;
    moveRot_ = Normalize(q);
}

void Rigidbody::OnEnable() {
    if (!owner()) return;
    sceneObject().scene().runtime().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDetached() {
    if (world_) world_->RemoveBody(*this);
}

}  // namespace engine
