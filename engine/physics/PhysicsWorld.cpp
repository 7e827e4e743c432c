// The physics world: structure and pose synchronisation, the fixed step, queries and events.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// One static empty shape stands in for bodies that have no solid collider. It lives until the
// program ends and belongs to nobody, so a body may point at it but must not free it.
btCollisionShape* bt::NoShape() {
    static btEmptyShape shape;
    return &shape;
}

using bt::Finite;
using bt::FromBt;
using bt::NoShape;
using bt::Pose;
using bt::ToBt;

namespace {

// Kept in Bullet's user index, these tell which type the user pointer has before it is cast. An
// object with any other index, such as the temporary probe of a query, is treated as neither.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;
// Contact points closer than this count as touching (shapes meet within a centimetre).
constexpr float kTouchDistance = 0.01f;
// Longest ray Bullet is asked to cast; single precision does not go much further usefully.
constexpr float kMaxRayLength = 1.0e6f;

// Average of the two surfaces, for friction and bounciness alike.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Surfaces of 0.6 and 0.2 give 0.4 here, where Bullet's own rule would multiply them to 0.12.
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Mirrored objects have negative scale, while a shape needs positive sizes: (-2, 1, 1) becomes (2,
// 1, 1). Offsets do not go through here and keep the sign.
Vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// The pose (p, q) given in `from`'s local frame, carried up the hierarchy into `to`'s frame
// (unscaled, world units) or into the world when `to` is null. Built from local values only, so
// it is exact and repeatable: a pose that did not change compares equal.
void ChainPose(const SceneObject& from, const SceneObject* to, Vec3 p, Quat q, Vec3& outP, Quat& outQ) {
    // The point takes scale, rotation and position of each level, the rotation just the rotations.
    // The walk stops below `to`, whose own position and rotation stay out; its scale comes in at
    // the end. With a child at x = 1 scaled by 2, a point at 0.5 becomes 1 + 2 * 0.5 = 2, and 6
    // under a `to` scaled by 3.
    for (const SceneObject* o = &from; o && o != to; o = o->parent()) {
        const Transform& t = o->transform();
        p = t.localPosition() + t.localRotation() * (t.localScale() * p);
        q = t.localRotation() * q;
    }
    if (to) p = to->transform().lossyScale() * p;
    outP = p;
    outQ = q;
}

// The comparison is exact, so the smallest change counts as a move. A NaN is unequal even to
// itself, which makes a broken pose count as moved and so reach the finite check in SyncPoses.
bool Near(const Vec3& a, const Vec3& b) { return a == b; }
bool Near(const Quat& a, const Quat& b) { return a == b; }

}  // namespace

// --- broadphase pair filter ------------------------------------------------------------------

class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& w) : w_(w) {}
    // Bullet asks this when two bounds start to overlap and keeps the pair if the answer is yes. A
    // later change in what ShouldPair reads does not end a pair by itself; ReAdd throws the pairs
    // away so that the question is put again.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return w_.ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                             static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsWorld& w_;
};

// Decides whether two Bullet objects may form a pair. The order of the tests matters: ignored
// pairs are refused before triggers are let through, so a joint that ignores collision also
// silences triggers between its two bodies. A kinematic body passes a static solid without a pair,
// but does pair with a static trigger.
bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Side {
        const Rigidbody* body = nullptr;
        bool trigger = false;
        bool empty = false;
    };
    auto describe = [](const btCollisionObject* o) {
        Side s;
        if (o->getUserIndex() == kBodyTag) {
            auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
            s.body = rb;
            // A body without solid colliders has nothing but the shared empty shape. Its triggers
            // are Bullet objects of their own and are judged in the other branch.
            s.empty = rb->children_.empty();
        } else if (o->getUserIndex() == kColliderTag) {
            auto* c = static_cast<const Collider*>(o->getUserPointer());
            // A collider with its own Bullet object still carries its owner body, so the same-body
            // test below keeps it from meeting the compound it belongs to.
            s.body = c->body_;
            s.trigger = c->trigger_;
        } else {
            s.empty = true;
        }
        return s;
    };
    Side sa = describe(a), sb = describe(b);
    if (sa.empty || sb.empty) return false;
    if (!sa.body && !sb.body) return false;
    if (sa.body == sb.body) return false;
    if (sa.body && sb.body)
        for (auto& ip : ignoredPairs_)
            if ((ip.first == sa.body && ip.second == sb.body) || (ip.first == sb.body && ip.second == sa.body)) return false;
    if (sa.trigger || sb.trigger) return true;
    // Two solids meet only when one of them is pushed by the other.
    return (sa.body && !sa.body->kinematic_) || (sb.body && !sb.body->kinematic_);
}

// --- construction ----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    // With a filter callback set, Bullet asks it instead of comparing its own collision groups and
    // masks, so ShouldPair alone decides about pairs.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(gravity_));
    // Static objects keep their bounds until we move them ourselves.
    world_->setForceUpdateAllAabbs(false);
    SetSolverIterations(20);
    // These two hooks are globals of Bullet, not members of the world: they hold for each Bullet
    // world in the process.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

// The order follows who points at whom: constraints go before the bodies they join, Bullet objects
// before their shapes, and the shapes last, since the compounds freed in the body loop hold plain
// pointers to them. The components outlive the world; with world_ null, the Bullet objects they
// still own belong to no world.
PhysicsWorld::~PhysicsWorld() {
    for (Joint* j : joints_) {
        if (j->constraint_) world_->removeConstraint(j->constraint_.get());
        j->constraint_.reset();
        j->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
        if (c->object_) world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->world_ = nullptr;
        c->assigned_ = false;
        c->inCompound_ = false;
        c->body_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->inBullet_) world_->removeRigidBody(rb->body_.get());
        rb->inBullet_ = false;
        rb->world_ = nullptr;
        rb->body_->setCollisionShape(NoShape());
        rb->compound_.reset();
        rb->colliders_.clear();
        rb->children_.clear();
    }
    for (Collider* c : colliders_) c->shape_.reset();
}

// Lifts the silence that SceneUnloading sets. In between, ExitPairsOf still ends pairs but sends
// no exit hooks, so behaviours do not hear of each contact torn down with the scene.
void PhysicsWorld::FrameStart() { quiet_ = false; }

void PhysicsWorld::SceneUnloading(Scene&) { quiet_ = true; }

int PhysicsWorld::solverIterations() const { return world_->getSolverInfo().m_numIterations; }

// Out-of-range values are pulled in rather than refused: 0 becomes 1 and 500 becomes 200.
void PhysicsWorld::SetSolverIterations(int n) { world_->getSolverInfo().m_numIterations = std::clamp(n, 1, 200); }

// Bodies are flagged to ignore the world's gravity, so Bullet's own setter does not reach them and
// each body has to be told separately.
void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) rb->ApplyGravity();
}

// --- registration ----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    // Registration is cheap and may be repeated. No shape or Bullet object is made here; the next
    // SyncStructure sees assigned_ unset and attaches the collider.
    if (c.world_ == this) return;
    c.world_ = this;
    c.assigned_ = false;
    colliders_.push_back(&c);
    if (auto* w = dynamic_cast<WheelCollider*>(&c)) wheels_.push_back(w);
    structureDirty_ = true;
}

// Exit hooks go first, while the collider still belongs to the world, because Deliver skips
// colliders that have left it. A hook may call back into this method; the pairs are already marked
// ended by then, so the nested call sends nothing twice.
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ != this) return;
    ExitPairsOf(c);
    if (c.world_ != this) return;  // an exit hook removed it already
    if (c.assigned_) Detach(c);
    std::erase(colliders_, &c);
    // No dynamic_cast here: this may run from the collider's own destructor.
    std::erase_if(wheels_, [&](WheelCollider* w) { return static_cast<Collider*>(w) == &c; });
    c.world_ = nullptr;
    structureDirty_ = true;
}

// Throws the built shape away and leaves the collider registered, so SyncStructure builds it anew.
// Touching pairs are left as they are: if the new shape still touches at the next step, the pair
// goes on as a stay and not as an exit and enter.
void PhysicsWorld::ColliderShapeChanged(Collider& c) {
    if (c.world_ != this) return;
    if (c.assigned_) Detach(c);
    structureDirty_ = true;
}

void PhysicsWorld::ColliderFlagsChanged(Collider& c) {
    if (c.world_ != this) return;
    // A pair cannot turn from trigger to solid in place: it ends and begins anew.
    ExitPairsOf(c);
    // An exit hook may have removed the collider meanwhile; the callee checks the world again and
    // then does nothing.
    ColliderShapeChanged(c);
}

// A compound has one friction and one bounciness for the whole body, taken from the first child as
// in RebuildBody. A change on any later child therefore has no effect while another collider is
// first.
void PhysicsWorld::ColliderMaterialChanged(Collider& c) {
    if (c.object_) {
        c.object_->setFriction(c.friction_);
        c.object_->setRestitution(c.bounciness_);
    } else if (c.inCompound_ && c.body_ && !c.body_->children_.empty() && c.body_->children_.front() == &c) {
        c.body_->body_->setFriction(c.friction_);
        c.body_->body_->setRestitution(c.bounciness_);
    }
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.world_ == this) return;
    rb.world_ = this;
    bodies_.push_back(&rb);
    btRigidBody& b = *rb.body_;
    Transform& t = rb.transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (rb.Refused(Finite(p) && Finite(q), "pose")) {
        // The body starts at the origin rather than poisoning the world.
        p = Vec3(0);
        q = kIdentity;
        t.SetPosition(p);
        t.SetRotation(q);
        p = t.position();
        q = t.rotation();
    }
    // The written pose is the last one on which transform and physics agreed. SyncPoses compares
    // against it to find objects moved by code, so whoever sets either side must keep it up to
    // date.
    rb.writtenPos_ = p;
    rb.writtenRot_ = q;
    b.setUserPointer(&rb);
    b.setUserIndex(kBodyTag);
    // Set before the body is added, since Bullet hands the world's gravity to a new body that
    // lacks this flag.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet's damping stays off because ApplyDrag slows the bodies itself; both together would
    // slow them twice.
    b.setDamping(0, 0);
    if (rb.kinematic_) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // The forced setter is needed here: Bullet's ordinary one refuses to leave the state that
        // disables deactivation.
        b.forceActivationState(rb.kinematicAsleep_ ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.forceActivationState(ACTIVE_TAG);
    }
    rb.ApplyMassProps();
    rb.ApplyFactors();
    rb.ApplySleepThreshold();
    // Bullet places a body by its centre of mass and principal axes, not by the object's origin,
    // so a pose going into Bullet is multiplied by ComFrame and one coming out goes through
    // ObjectPose.
    b.setWorldTransform(Pose(p, q) * ComFrame(rb));
    b.setInterpolationWorldTransform(b.getWorldTransform());
    world_->addRigidBody(&b);
    rb.inBullet_ = true;
    // The compound is not built yet. Marking the body and the structure makes the next
    // SyncStructure collect the colliders and compute mass centre and inertia.
    rb.shapeDirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb.world_ != this) return;
    // Joints go while the body is still in Bullet, because a constraint refers to both of its
    // bodies.
    DropJointsOf(rb);
    std::erase_if(ignoredPairs_, [&](auto& ip) { return ip.first == &rb || ip.second == &rb; });
    if (rb.inBullet_) world_->removeRigidBody(rb.body_.get());
    rb.inBullet_ = false;
    // Iterates over a copy, since Detach erases from rb.colliders_. The colliders stay registered
    // with the world and are attached to the next body up the hierarchy, or as static ones, at the
    // next SyncStructure.
    auto owned = rb.colliders_;
    for (Collider* c : owned) Detach(*c);
    rb.children_.clear();
    // The body is pointed at the empty shape before its compound is freed, so it does not keep a
    // dangling shape.
    rb.body_->setCollisionShape(NoShape());
    rb.compound_.reset();
    rb.shapeDirty_ = true;
    std::erase(bodies_, &rb);
    rb.world_ = nullptr;
    rb.ApplyGravity();
    structureDirty_ = true;
}

void PhysicsWorld::BodyTypeChanged(Rigidbody& rb) {
    if (rb.world_ != this) return;
    btRigidBody& b = *rb.body_;
    if (rb.kinematic_) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A body that turns kinematic drops the speed it was simulated with; from then on its
        // speed comes from its move targets.
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(rb.kinematicAsleep_ ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forcing the state first lets the body leave the mode without deactivation that a
        // kinematic one runs in; activate then also restarts its sleep timer.
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    rb.ApplyMassProps();
    // Bullet sorts static-like and dynamic bodies at insertion; pairs are found anew.
    ReAdd(rb);
}

// Inertia is kept per kilogram and multiplied by the mass in RebuildBody, so a new mass needs a
// rebuild even though no shape changed. The rebuild also drops the body's joints, which
// SyncStructure then makes again.
void PhysicsWorld::BodyMassChanged(Rigidbody& rb) {
    if (rb.world_ != this) return;
    rb.shapeDirty_ = true;
    structureDirty_ = true;
}

// Expects the new pose in writtenPos_ and writtenRot_ already. Because those match the transform,
// the next SyncPoses does not take the same jump for a second move.
void PhysicsWorld::BodyTeleported(Rigidbody& rb) {
    if (rb.world_ != this) return;
    PlaceBody(rb, rb.writtenPos_, rb.writtenRot_, true);
    if (!rb.kinematic_) rb.body_->activate(true);
    UpdateFollowers(rb);
}

void PhysicsWorld::AddJoint(Joint& j) {
    if (j.world_ == this) return;
    j.world_ = this;
    joints_.push_back(&j);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    if (j.world_ != this) return;
    DropJoint(j);
    std::erase(joints_, &j);
    j.world_ = nullptr;
}

// Leaves configured_ alone, so the rebuilt joint reuses the connected frame found at its first
// build instead of taking the present poses as its rest position.
void PhysicsWorld::JointChanged(Joint& j) {
    if (j.world_ != this) return;
    DropJoint(j);
    structureDirty_ = true;
}

// --- structure -------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::OwnerBody(const Collider& c) const {
    // The nearest body wins, starting with the collider's own object and going up. A body that is
    // not in this world or not in Bullet is passed over, and a farther one may own the collider
    // instead.
    for (const SceneObject* o = c.owner(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this && rb->inBullet_) return rb;
    return nullptr;
}

// Colliders first find their body, then changed bodies build their compound and mass, and joints
// come last because BuildJoint refuses a body whose shape is still dirty. RebuildBody drops the
// joints of the bodies it touches, and the last pass restores them in the same call.
void PhysicsWorld::SyncStructure() {
    if (!structureDirty_) return;
    // Cleared before the work, since Detach and DropJoint may set it again on the way; that
    // request then survives to the next call, which finds little left to do.
    structureDirty_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        Rigidbody* owner = OwnerBody(c);
        if (c.assigned_ && c.body_ == owner) continue;
        if (c.assigned_) Detach(c);
        Attach(c, owner);
    }
    for (Rigidbody* rb : bodies_)
        if (rb->shapeDirty_) RebuildBody(*rb);
    for (Joint* j : joints_)
        if (!j->constraint_) BuildJoint(*j);
}

// With an owner the offset is relative to the body's object, in world units. Without one it is the
// world pose itself, and the transform it came from is noted so that SyncPoses can tell when the
// object moves.
void PhysicsWorld::ComputeOffset(Collider& c, Rigidbody* owner) {
    if (owner) {
        ChainPose(c.sceneObject(), owner->owner(), c.shapeCenter_, c.shapeRotation_, c.offsetPos_, c.offsetRot_);
    } else {
        const Transform& t = c.transform();
        c.trackedPos_ = t.position();
        c.trackedRot_ = t.rotation();
        c.offsetPos_ = c.trackedPos_ + c.trackedRot_ * (t.lossyScale() * c.shapeCenter_);
        c.offsetRot_ = c.trackedRot_ * c.shapeRotation_;
    }
}

// Three outcomes are possible: no shape and no Bullet object, a child in the owner's compound, or
// a Bullet object of its own. Triggers and shapes that need their own object take the last way
// even under a body. The collider counts as assigned in each case, so SyncStructure does not try
// it again at once.
void PhysicsWorld::Attach(Collider& c, Rigidbody* owner) {
    Vec3 scale = AbsScale(c.transform());
    Collider::Shape s = c.BuildShape(scale);
    c.shape_ = std::move(s.shape);
    c.shapeCenter_ = s.center;
    c.shapeRotation_ = s.rotation;
    c.volume_ = c.Volume(scale);
    c.body_ = owner;
    c.assigned_ = true;
    c.inCompound_ = false;
    // colliders_ holds whatever belongs to the body, while children_ holds just the solid parts of
    // its compound. Mass, inertia and child indices come from children_.
    if (owner) owner->colliders_.push_back(&c);
    if (!c.shape_) return;  // takes no part in Bullet (a wheel)
    ComputeOffset(c, owner);
    if (owner && (!Finite(c.offsetPos_) || !Finite(c.offsetRot_))) {
        // A child object without a finite pose: the shape sits at the body's origin meanwhile.
        PoseRefused(c);
        c.offsetPos_ = Vec3(0);
        c.offsetRot_ = kIdentity;
    }
    if (owner && !c.trigger_ && !c.needsOwnObject()) {
        owner->children_.push_back(&c);
        c.inCompound_ = true;
        owner->shapeDirty_ = true;
        return;
    }
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(c.shape_.get());
    o->setUserPointer(&c);
    o->setUserIndex(kColliderTag);
    // Under a body the separate object is kinematic, because UpdateFollowers moves it along;
    // without a body it is static and moves when SyncPoses finds its transform changed.
    int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setFriction(c.friction_);
    o->setRestitution(c.bounciness_);
    btTransform pose = owner ? ObjectPose(*owner) * Pose(c.offsetPos_, c.offsetRot_) : Pose(c.offsetPos_, c.offsetRot_);
    // A static collider whose object has no finite pose stays out of the world until it gets one.
    if (Finite(pose)) {
        o->setWorldTransform(pose);
        world_->addCollisionObject(o.get());
    } else {
        PoseRefused(c);
    }
    // Static objects sleep so that resting bodies do not test against them every step.
    if (owner)
        o->forceActivationState(DISABLE_DEACTIVATION);
    else
        o->forceActivationState(ISLAND_SLEEPING);
    // Kept even if it was not added to the world. Its missing broadphase handle marks it as
    // waiting, which SyncPoses, UpdateFollowers and RaycastCollider test for.
    c.object_ = std::move(o);
}

// One flag serves the whole world, so the first bad collider is named and later ones, of whatever
// object, are passed over without a message. A pose that stays NaN would otherwise log at each
// step.
void PhysicsWorld::PoseRefused(const Collider& c) {
    if (warnedColliderPose_) return;
    warnedColliderPose_ = true;
    std::string who = c.owner() ? " of \"" + c.owner()->name() + "\"" : "";
    Log::Warning("collider" + who + ": a pose that is not finite was ignored (not reported again)");
}

// Undoes Attach but leaves the collider in colliders_. The Bullet object goes before the shape it
// points to. The structure is marked dirty here just for compound children; callers that want a
// separate object attached again mark it themselves.
void PhysicsWorld::Detach(Collider& c) {
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (Rigidbody* rb = c.body_) {
        std::erase(rb->colliders_, &c);
        if (c.inCompound_) {
            // The compound must let go of the shape before it is freed; the body is rebuilt at the
            // next step or query.
            if (rb->compound_ && c.shape_) rb->compound_->removeChildShape(c.shape_.get());
            std::erase(rb->children_, &c);
            rb->shapeDirty_ = true;
            structureDirty_ = true;
        }
    }
    c.shape_.reset();
    c.body_ = nullptr;
    c.assigned_ = false;
    c.inCompound_ = false;
}

// Carries Bullet's body frame into the object's frame. With the centre of mass at (0, 1, 0) and no
// turn, an object at (5, 0, 0) has its Bullet body at (5, 1, 0), and ObjectPose brings that back
// to (5, 0, 0).
btTransform PhysicsWorld::ComFrame(const Rigidbody& rb) const { return Pose(rb.comOffset_, rb.principal_); }

btTransform PhysicsWorld::ObjectPose(const Rigidbody& rb) const {
    return rb.body_->getWorldTransform() * ComFrame(rb).inverse();
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    rb.shapeDirty_ = false;
    // Read with the old centre of mass, before comOffset_ and principal_ change below. Put back
    // with the new frame at the end, it keeps the object where it was while the centre moves
    // inside it.
    btTransform obj = ObjectPose(rb);
    // Each solid collider carries a share of the mass in proportion to its volume.
    float totalVolume = 0;
    for (Collider* c : rb.children_) totalVolume += c->volume_;
    const size_t n = rb.children_.size();
    // Volumes of 3 and 1 give shares of 0.75 and 0.25. If the volumes add up to zero, the children
    // share equally, so the shares still sum to one.
    auto share = [&](const Collider* c) {
        if (totalVolume > 0) return c->volume_ / totalVolume;
        return n ? 1.0f / float(n) : 0.0f;
    };
    Vec3 com(0);
    if (rb.comSet_)
        com = rb.transform().lossyScale() * rb.comLocalSet_;
    else
        for (Collider* c : rb.children_) com += c->offsetPos_ * share(c);
    rb.comOffset_ = com;

    // Inertia about the centre of mass in the object's axes (per kg), then its principal axes.
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (Collider* c : rb.children_) {
        float m = share(c);
        btVector3 local(0, 0, 0);
        // The share serves as the mass, so the sum over the children is the inertia of a body of
        // one kilogram.
        c->shape_->calculateLocalInertia(m, local);
        btMatrix3x3 r(ToBt(c->offsetRot_));
        btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // The shape's inertia is given along its own axes; this turns it into the object's axes so
        // that differently rotated children can be added up.
        btMatrix3x3 own = r * diag * r.transpose();
        btVector3 d = ToBt(c->offsetPos_ - com);
        btScalar d2 = d.length2();
        // Parallel axis theorem: a part away from the centre of mass adds its mass times the
        // squared distance from each axis. A share of 0.5 at d = (2, 0, 0) adds 0 about x and 0.5
        // * 4 = 2 about y and z.
        btMatrix3x3 shift(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), d2 - d.y() * d.y(),
                          -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), d2 - d.z() * d.z());
        for (int i = 0; i < 3; ++i) tensor[i] += own[i] + shift[i] * m;
    }
    if (rb.inertiaSet_ || n == 0) {
        // An inertia set by hand is taken about the object's own axes, so no turn to principal
        // axes is needed. Dividing by the mass here and multiplying below gives the set value
        // back, whatever the mass.
        rb.principal_ = kIdentity;
        // Without colliders the body turns like a solid ball half a metre across.
        rb.unitInertia_ = rb.inertiaSet_ ? rb.inertia_ / rb.mass_ : Vec3(0.1f);
    } else {
        btMatrix3x3 rot;
        rot.setIdentity();
        // Afterwards the diagonal holds the three moments and rot the axes they belong to. Bullet
        // stores inertia as three numbers, so the body frame has to be turned onto those axes.
        tensor.diagonalize(rot, 1e-9f, 32);
        btQuaternion q;
        rot.getRotation(q);
        rb.principal_ = Normalize(bt::FromBt(q));
        Vec3 moments(tensor[0][0], tensor[1][1], tensor[2][2]);
        // The floor keeps a thin or volumeless shape from giving a zero moment, which has no
        // usable inverse.
        rb.unitInertia_ = glm::max(moments, Vec3(1e-6f));
    }
    rb.inertia_ = rb.unitInertia_ * rb.mass_;

    btTransform comFrame = ComFrame(rb);
    btTransform toBody = comFrame.inverse();
    std::unique_ptr<btCompoundShape> compound;
    if (n) {
        // Children are added in the order of children_, which is what lets ColliderAt turn
        // Bullet's child index into a collider. Their poses are relative to the centre of mass
        // frame, not to the object.
        compound = std::make_unique<btCompoundShape>(true, int(n));
        for (Collider* c : rb.children_) compound->addChildShape(toBody * Pose(c->offsetPos_, c->offsetRot_), c->shape_.get());
    }
    // The body gets its new shape before the next line frees the old compound.
    rb.body_->setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : NoShape());
    rb.compound_ = std::move(compound);
    rb.ApplyMassProps();
    float friction = n ? rb.children_.front()->friction_ : 0.6f;
    float bounce = n ? rb.children_.front()->bounciness_ : 0.0f;
    rb.body_->setFriction(friction);
    rb.body_->setRestitution(bounce);
    rb.body_->setWorldTransform(obj * comFrame);
    rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
    // Whether a body may pair depends on it having children, and its shape has just changed, so
    // old pairs are dropped and looked for again.
    if (rb.inBullet_) ReAdd(rb);
    UpdateFollowers(rb);
    // Joint frames sit in the body's frame, which has just moved with the centre of mass.
    DropJointsOf(rb);
}

// Removal discards the body's pairs with their contacts; on return the broadphase asks ShouldPair
// afresh. Call it after anything that function reads has changed, such as ignoredPairs_ or the
// kinematic flag.
void PhysicsWorld::ReAdd(Rigidbody& rb) {
    if (!rb.inBullet_) return;
    world_->removeRigidBody(rb.body_.get());
    world_->addRigidBody(rb.body_.get());
    world_->updateSingleAabb(rb.body_.get());
}

// Moves the colliders that have Bullet objects of their own to where the body is now. Compound
// children need nothing, and an object without a broadphase handle is not in the world and is
// skipped. The object's pose is worked out once, and just if such a collider exists.
void PhysicsWorld::UpdateFollowers(Rigidbody& rb) {
    btTransform obj;
    bool have = false;
    for (Collider* c : rb.colliders_)
        if (c->object_ && c->object_->getBroadphaseHandle()) {
            if (!have) obj = ObjectPose(rb), have = true;
            c->object_->setWorldTransform(obj * Pose(c->offsetPos_, c->offsetRot_));
            world_->updateSingleAabb(c->object_.get());
        }
}

// --- joints ----------------------------------------------------------------------------------

void PhysicsWorld::BuildJoint(Joint& j) {
    // Returns without a constraint if either body is outside this world, not in Bullet or waiting
    // for a rebuild. The joint stays registered, and the next pass over a dirty structure tries
    // again.
    if (j.constraint_) return;
    Rigidbody* a = j.body();
    if (!a || a->world_ != this || !a->inBullet_ || a->shapeDirty_) return;
    Rigidbody* b = j.connected_.get();
    if (j.hadConnected_ && !b) return;  // its body is gone: inert
    if (b && (b->world_ != this || !b->inBullet_ || b->shapeDirty_)) return;
    if (b == a) return;
    btTransform objA = ObjectPose(*a);
    btTransform frameAObj = Pose(a->transform().lossyScale() * j.anchor_, j.AxisFrame());
    // Done at the first build alone: the poses of that moment become the joint's rest position. A
    // rebuild after the bodies have moved, caused by a new collider for instance, then still pulls
    // towards the first arrangement.
    if (!j.configured_) {
        btTransform objB = b ? ObjectPose(*b) : btTransform::getIdentity();
        // The joint frame of body a as seen from the connected body, or in world space when there
        // is none.
        btTransform rel = objB.inverse() * objA * frameAObj;
        if (j.autoConfigure_) {
            Vec3 s = b ? b->transform().lossyScale() : Vec3(1);
            Vec3 o = FromBt(rel.getOrigin());
            // The anchor is stored without the connected object's scale, which is multiplied back
            // in below: an offset of 3 at scale 2 is stored as 1.5. On an axis of zero scale the
            // offset is kept undivided.
            j.connectedAnchor_ = Vec3(s.x != 0 ? o.x / s.x : o.x, s.y != 0 ? o.y / s.y : o.y, s.z != 0 ? o.z / s.z : o.z);
        }
        j.connectedRotation_ = Normalize(bt::RotationOf(rel));
        j.configured_ = true;
    }
    Vec3 sb = b ? b->transform().lossyScale() : Vec3(1);
    btTransform frameBObj = Pose(sb * j.connectedAnchor_, j.connectedRotation_);
    // Constraint frames are relative to Bullet's body frame, hence the step from the object to the
    // centre of mass. This is why a changed centre of mass means a new constraint.
    btTransform frameA = ComFrame(*a).inverse() * frameAObj;
    btTransform frameB = b ? ComFrame(*b).inverse() * frameBObj : frameBObj;
    btRigidBody& bodyB = b ? *b->body_ : btTypedConstraint::getFixedBody();
    j.constraint_ = j.CreateConstraint(*a->body_, bodyB, frameA, frameB);
    if (!j.constraint_) return;
    // Bullet's own switch for collisions between linked bodies stays off; ignoredPairs_ does that
    // work through ShouldPair.
    world_->addConstraint(j.constraint_.get(), false);
    // DropJoint must undo what was built, not what the joint says now: the connected body may have
    // been changed or destroyed by then.
    j.builtA_ = a;
    j.builtB_ = b;
    j.ignoring_ = b && !j.enableCollision_;
    if (j.ignoring_) {
        ignoredPairs_.push_back({a, b});
        // The two may be touching already, and a pair that exists is not asked about again. Adding
        // them anew drops it, and the filter then refuses it.
        ReAdd(*a);
        ReAdd(*b);
    }
    a->body_->activate(true);
    if (b) b->body_->activate(true);
}

void PhysicsWorld::DropJoint(Joint& j) {
    if (!j.constraint_) return;
    world_->removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    Rigidbody* a = j.builtA_;
    Rigidbody* b = j.builtB_;
    if (j.ignoring_) {
        // Takes out a single entry. Two joints between the same bodies have one each, so the
        // bodies stay apart from each other's collisions until the second joint goes as well.
        auto it = std::find(ignoredPairs_.begin(), ignoredPairs_.end(), std::pair<const Rigidbody*, const Rigidbody*>(a, b));
        if (it != ignoredPairs_.end()) ignoredPairs_.erase(it);
        if (a) ReAdd(*a);
        if (b) ReAdd(*b);
    }
    j.ignoring_ = false;
    // A sleeping body held up by the joint would otherwise stay hanging where it was.
    if (a && a->inBullet_) a->body_->activate(true);
    if (b && b->inBullet_) b->body_->activate(true);
    j.builtA_ = j.builtB_ = nullptr;
    structureDirty_ = true;
}

void PhysicsWorld::DropJointsOf(Rigidbody& rb) {
    for (Joint* j : joints_)
        if (j->constraint_ && (j->builtA_ == &rb || j->builtB_ == &rb)) DropJoint(*j);
}

// --- poses -----------------------------------------------------------------------------------

void PhysicsWorld::PlaceBody(Rigidbody& rb, const Vec3& p, const Quat& q, bool) {
    // Both transforms are set alike because Bullet derives a kinematic body's speed from the
    // difference between them, and a jump should give none. Waking the body and moving its
    // followers is left to the caller.
    btTransform t = Pose(p, q) * ComFrame(rb);
    rb.body_->setWorldTransform(t);
    rb.body_->setInterpolationWorldTransform(t);
    if (rb.inBullet_) world_->updateSingleAabb(rb.body_.get());
}

// Carries transforms into Bullet before a step: first each body with its child colliders and move
// target, then the colliders without a body. Unchanged poses are skipped by exact comparison, so
// objects at rest cost little.
void PhysicsWorld::SyncPoses() {
    for (Rigidbody* rb : bodies_) {
        Transform& t = rb->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        bool moved = !Near(p, rb->writtenPos_) || !Near(q, rb->writtenRot_);
        if (moved && rb->Refused(Finite(p) && Finite(q), "pose")) {
            // The object goes back to where the physics has it.
            t.SetPosition(rb->writtenPos_);
            t.SetRotation(rb->writtenRot_);
            // Read back rather than copied, since a world position set through a parent may come
            // out rounded; the raw value would look like a new move next time.
            rb->writtenPos_ = t.position();
            rb->writtenRot_ = t.rotation();
            moved = false;
        }
        if (moved) {
            // Moved by code: a teleport, with no speed made up from the jump.
            PlaceBody(*rb, p, q, true);
            rb->writtenPos_ = p;
            rb->writtenRot_ = q;
            if (!rb->kinematic_) rb->body_->activate(true);
        }
        // Colliders on child objects may have moved relative to the body.
        bool childMoved = false;
        for (Collider* c : rb->colliders_) {
            // A collider on the body's own object moves with it, so just those on child objects
            // can shift relative to the body.
            if (!c->shape_ || c->owner() == rb->owner()) continue;
            Vec3 op;
            Quat oq;
            ChainPose(c->sceneObject(), rb->owner(), c->shapeCenter_, c->shapeRotation_, op, oq);
            if (op == c->offsetPos_ && oq == c->offsetRot_) continue;
            if (!Finite(op) || !Finite(oq)) {
                PoseRefused(*c);
                continue;
            }
            c->offsetPos_ = op;
            c->offsetRot_ = oq;
            childMoved = true;
            // A dirty compound may no longer match children_ in order and will be rebuilt anyway.
            // Where it does match, the child is shifted in place; centre of mass and inertia stay
            // as they are until the next rebuild.
            if (c->inCompound_ && rb->compound_ && !rb->shapeDirty_) {
                auto it = std::find(rb->children_.begin(), rb->children_.end(), c);
                int index = int(it - rb->children_.begin());
                if (index < rb->compound_->getNumChildShapes())
                    rb->compound_->updateChildTransform(index, ComFrame(*rb).inverse() * Pose(op, oq), false);
            }
        }
        // Updating a child leaves the compound's bounds alone, so they are recomputed once after
        // the last child instead of once per child.
        if (childMoved && rb->compound_) {
            rb->compound_->recalculateLocalAabb();
            world_->updateSingleAabb(rb->body_.get());
        }
        // The target stays set until WriteBack, which moves the transform there after the step and
        // clears it.
        if (rb->kinematic_ && rb->hasMoveTarget_) {
            // The interpolation transform keeps the old pose, so Bullet gives the body the speed
            // of this move.
            rb->body_->setWorldTransform(Pose(rb->movePos_, rb->moveRot_) * ComFrame(*rb));
            world_->updateSingleAabb(rb->body_.get());
            moved = true;
        }
        if (moved || childMoved) UpdateFollowers(*rb);
    }
    for (Collider* c : colliders_) {
        if (!c->assigned_ || c->body_ || !c->object_) continue;
        const Transform& t = c->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (Near(p, c->trackedPos_) && Near(q, c->trackedRot_)) continue;
        ComputeOffset(*c, nullptr);
        btTransform pose = Pose(c->offsetPos_, c->offsetRot_);
        if (!Finite(pose)) {
            PoseRefused(*c);
            continue;
        }
        c->object_->setWorldTransform(pose);
        // This object was held back when attached because its pose was not finite; now that it is,
        // it enters the world.
        if (!c->object_->getBroadphaseHandle()) {
            world_->addCollisionObject(c->object_.get());
            continue;
        }
        world_->updateSingleAabb(c->object_.get());
    }
}

void PhysicsWorld::SyncTransforms() {
    // Also the case no hook reports: a collider re-parented under another body.
    structureDirty_ = true;
    SyncStructure();
    SyncPoses();
}

// Brings in new, removed or changed components but not moved transforms. A query after moving an
// object in code sees the old place until SyncTransforms or the next step.
void PhysicsWorld::PrepareQuery() { SyncStructure(); }

// Carries the results of the step back to the transforms and records them as written, so that
// SyncPoses does not take the simulation's own moves for moves by code.
void PhysicsWorld::WriteBack() {
    // Parents first: a child body written after its parent keeps its own simulated pose.
    bool sorted = true;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        int d = 0;
        for (SceneObject* o = bodies_[i]->owner()->parent(); o; o = o->parent()) ++d;
        bodies_[i]->depth_ = d;
        if (i && bodies_[i - 1]->depth_ > d) sorted = false;
    }
    if (!sorted)
        std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (Rigidbody* rb : bodies_) {
        Transform& t = rb->transform();
        if (rb->kinematic_) {
            if (!rb->hasMoveTarget_) continue;
            rb->hasMoveTarget_ = false;
            t.SetPosition(rb->movePos_);
            t.SetRotation(rb->moveRot_);
        } else {
            // A body that slept before and after the step has not moved. One that fell asleep
            // during it is still written, so its last bit of motion is not lost.
            if (!rb->wasActive_ && !rb->body_->isActive()) continue;
            btRigidBody& b = *rb->body_;
            if (!Finite(b.getWorldTransform()) || !Finite(b.getLinearVelocity()) || !Finite(b.getAngularVelocity())) {
                // Overflowed in the step (a force too large to integrate): back to its last pose at
                // rest, before the next step carries the values to its neighbours.
                rb->Refused(false, "simulated pose or speed");
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
                b.clearForces();
                // Its contacts hold the same values and would bring them back as warm starts.
                if (b.getBroadphaseHandle())
                    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), dispatcher_.get());
                PlaceBody(*rb, rb->writtenPos_, rb->writtenRot_, true);
            }
            btTransform o = ObjectPose(*rb);
            Vec3 p = FromBt(o.getOrigin());
            Quat q = bt::RotationOf(o);
            if (rb->owner()->parent() && (!Near(t.position(), rb->writtenPos_) || !Near(t.rotation(), rb->writtenRot_))) {
                // A parent written above moved in this step (a body standing on a moving, rocking
                // deck): the body goes along with it, as a move without speed of its own.
                const Quat carry = glm::normalize(t.rotation() * glm::inverse(rb->writtenRot_));
                // Adds the body's own motion, turned along with the parent, to where the parent
                // carried it. If the parent moved 1 along x while the body fell from (0, 2, 0) to
                // (0, 1.9, 0), the transform reads (1, 2, 0) and the result is (1, 1.9, 0).
                p = t.position() + carry * (p - rb->writtenPos_);
                q = glm::normalize(carry * q);
                PlaceBody(*rb, p, q, true);
            }
            t.SetPosition(p);
            t.SetRotation(q);
        }
        // Read back after setting, so that rounding through the parent does not show up as a move
        // in the next SyncPoses.
        rb->writtenPos_ = t.position();
        rb->writtenRot_ = t.rotation();
        UpdateFollowers(*rb);
    }
    // Bounds follow the bodies now, so that queries before the next step see them where they are.
    world_->updateAabbs();
}

// Besides slowing the bodies, this saves what the step is about to overwrite: the speed before
// impact, which CollectContacts reports, and whether the body was awake, which WriteBack needs. It
// must therefore run before stepSimulation.
void PhysicsWorld::ApplyDrag(float dt) {
    for (Rigidbody* rb : bodies_) {
        btRigidBody& b = *rb->body_;
        rb->preStepVelocity_ = FromBt(b.getLinearVelocity());
        rb->wasActive_ = b.isActive();
        if (rb->kinematic_ || !b.isActive()) continue;
        // A drag of 0.5 at a step of 0.02 leaves 0.99 of the speed. A drag of 60 would give -0.2,
        // and the clamp stops the body there instead of reversing it. Negative drag counts as
        // none.
        float lin = std::max(0.0f, 1.0f - std::max(0.0f, rb->drag_) * dt);
        float ang = std::max(0.0f, 1.0f - std::max(0.0f, rb->angularDrag_) * dt);
        if (lin != 1.0f) b.setLinearVelocity(b.getLinearVelocity() * lin);
        if (ang != 1.0f) b.setAngularVelocity(b.getAngularVelocity() * ang);
    }
}

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    lastDt_ = dt;
    SyncStructure();
    SyncPoses();
    StepWheels(dt);
    for (Joint* j : joints_)
        if (j->constraint_) j->Refresh(*j->constraint_);
    ApplyDrag(dt);
    // Zero substeps makes Bullet take a single step of exactly dt, without saving up time or
    // interpolating between steps.
    world_->stepSimulation(dt, 0, dt);
    for (Rigidbody* rb : bodies_) {
        btRigidBody& b = *rb->body_;
        if (rb->kinematic_) continue;
        btScalar w = b.getAngularVelocity().length();
        // Scales the whole vector, so the axis of rotation is kept: 14 with a limit of 7 is
        // halved. The second test avoids a division by zero for a body that does not turn.
        if (w > rb->maxAngularVelocity_ && w > 0) b.setAngularVelocity(b.getAngularVelocity() * (rb->maxAngularVelocity_ / w));
    }
    WriteBack();
    CollectContacts();
}

// The counts are cleared and each wheel has probed before the first one applies its forces, so
// Apply can rely on results for the whole vehicle and not just for the wheels that came earlier.
void PhysicsWorld::StepWheels(float dt) {
    if (wheels_.empty()) return;
    for (Rigidbody* rb : bodies_) rb->groundedWheels_ = 0;
    for (size_t i = 0; i < wheels_.size(); ++i) wheels_[i]->Probe(*this);
    for (size_t i = 0; i < wheels_.size(); ++i) wheels_[i]->Apply(dt, gravity_);
}

// --- events ----------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* o, int childIndex) const {
    // Maps what Bullet reports back to a collider: directly for an object of its own, through the
    // child index for a compound. If no usable index comes with the report, a body with one child
    // is still clear; with several the answer is null, and callers drop the contact.
    if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyTag) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    // Bullet fills the gap of a removed child with the last one, so until the rebuild its indices
    // may point at the wrong entry of children_.
    if (rb->shapeDirty_) return nullptr;
    if (childIndex >= 0 && childIndex < int(rb->children_.size())) return rb->children_[childIndex];
    if (rb->children_.size() == 1) return rb->children_.front();
    return nullptr;
}

int PhysicsWorld::touchingPairCount() const {
    // Pairs ended between steps stay in the list, marked as not live, until the next collection.
    return int(std::count_if(touching_.begin(), touching_.end(), [](const Pair& p) { return p.live; }));
}

// Turns Bullet's contact points into events. Points become samples, sorted samples are grouped
// into one pair per two colliders, and the new pairs are compared with those of the last step to
// tell enter, stay and exit. Runs after WriteBack, so hooks see the transforms of this step.
void PhysicsWorld::CollectContacts() {
    samples_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet also keeps points of shapes that are merely close; those farther apart than
            // the limit are not contacts yet.
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The collider with the lower serial becomes a, whichever way Bullet has the two.
            // Serials 7 and 3 give a = 3 and b = 7 with the normal flipped, so normals in samples
            // point from b towards a.
            bool swap = c1->serial_ < c0->serial_;
            Sample smp;
            smp.a = swap ? c1 : c0;
            smp.b = swap ? c0 : c1;
            smp.ka = smp.a->serial_;
            smp.kb = smp.b->serial_;
            // Bullet's normal points from body 1 towards body 0.
            smp.normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            smp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            smp.separation = pt.getDistance();
            smp.impulse = pt.getAppliedImpulse();
            // The sort below is not stable, so the order of arrival decides between points of the
            // same pair.
            smp.order = int(samples_.size());
            samples_.push_back(smp);
        }
    }
    // Grouped by pair, in the colliders' creation order: the same scene gives the same events.
    std::sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) {
        return std::tie(x.ka, x.kb, x.order) < std::tie(y.ka, y.kb, y.order);
    });
    // Pairs that were ended by ExitPairsOf are left out: their exit is dealt with, and if they
    // touch again now it is a new enter.
    previous_.clear();
    for (const Pair& p : touching_)
        if (p.live) previous_.push_back(p);
    touching_.clear();
    for (int i = 0; i < int(samples_.size());) {
        const Sample& s0 = samples_[i];
        Pair p;
        p.ka = s0.ka;
        p.kb = s0.kb;
        p.a = s0.a;
        p.b = s0.b;
        p.trigger = s0.a->trigger_ || s0.b->trigger_;
        // The speed from before the step is used because the solver has already taken the impact
        // out of the present one. It is the linear speed of the body, and zero for a collider
        // without one.
        Vec3 va = p.a->body_ ? p.a->body_->preStepVelocity_ : Vec3(0);
        Vec3 vb = p.b->body_ ? p.b->body_->preStepVelocity_ : Vec3(0);
        p.relativeVelocity = vb - va;
        // A pair refers to its points as a range in samples_, which stays valid until the next
        // collection clears them.
        p.first = i;
        while (i < int(samples_.size()) && samples_[i].ka == p.ka && samples_[i].kb == p.kb) {
            p.impulse += samples_[i].normal * samples_[i].impulse;
            ++i;
        }
        p.count = i - p.first;
        touching_.push_back(p);
    }
    // Endings first, then beginnings and continuations, each in key order.
    auto less = [](const Pair& x, const Pair& y) { return std::tie(x.ka, x.kb) < std::tie(y.ka, y.kb); };
    {
        // Both lists are sorted by the same key, so one walk through them is enough. With 1-2 and
        // 1-3 before and 1-3 and 2-5 now, 1-2 exits here, and the loop below sends a stay for 1-3
        // and an enter for 2-5.
        size_t j = 0;
        for (Pair& old : previous_) {
            while (j < touching_.size() && less(touching_[j], old)) ++j;
            if (j < touching_.size() && !less(old, touching_[j])) continue;
            // The range of an old pair refers to samples that are gone, so it is emptied before
            // delivery.
            old.count = 0;
            Deliver(Phase::Exit, old);
        }
    }
    size_t j = 0;
    for (size_t i = 0; i < touching_.size(); ++i) {
        Pair p = touching_[i];  // a hook may end pairs; the copy stays valid
        while (j < previous_.size() && less(previous_[j], p)) ++j;
        bool was = j < previous_.size() && !less(p, previous_[j]);
        // A hook earlier in this loop may have removed or changed one of the two colliders, which
        // ended the pair.
        if (!touching_[i].live) continue;
        Deliver(was ? Phase::Stay : Phase::Enter, p);
    }
}

// The pairs are marked and copied before the first hook runs. Hooks can remove colliders and come
// back here, and by then the marks keep an exit from being sent twice.
void PhysicsWorld::ExitPairsOf(Collider& c) {
    std::vector<Pair> gone;
    for (Pair& p : touching_)
        if (p.live && (p.a == &c || p.b == &c)) {
            p.live = false;
            gone.push_back(p);
        }
    if (quiet_) return;
    for (Pair& p : gone) {
        p.count = 0;
        p.impulse = Vec3(0);
        Deliver(Phase::Exit, p);
    }
}

// Each side hears about the other in its own call, a first. The second call checks the world
// again, because a hook of the first may have removed either collider.
void PhysicsWorld::Deliver(Phase phase, const Pair& p) {
    // Colliders stay in memory through the step; one that left the world hears no more.
    if (p.a->world_ != this || p.b->world_ != this) return;
    if (p.trigger) {
        SendTrigger(phase, *p.a, *p.b);
        if (p.a->world_ == this && p.b->world_ == this) SendTrigger(phase, *p.b, *p.a);
    } else {
        SendCollision(phase, *p.a, p, true);
        if (p.a->world_ == this && p.b->world_ == this) SendCollision(phase, *p.b, p, false);
    }
}

namespace {
// The behaviours that hear about a collider's contacts: those of its object and of its body's
// object, leaving out the physics components themselves. Found again only when a component of
// either object came or went (a dead component's Ref reads null, so reused addresses cannot fool it).
const std::vector<Behaviour*>& Receivers(Collider& self, Rigidbody* body, std::vector<Behaviour*>& cache,
                                         std::vector<Ref<Component>>& seen) {
    // The body's object is added just when it differs from the collider's, so a behaviour beside
    // both hears of a contact once.
    SceneObject* objects[2] = {self.owner(), body && body->owner() != self.owner() ? body->owner() : nullptr};
    size_t i = 0;
    bool same = true;
    for (SceneObject* o : objects) {
        if (!o) continue;
        for (auto& comp : o->components()) {
            if (i >= seen.size() || seen[i].get() != comp.get()) same = false;
            ++i;
        }
    }
    // Comparing the count as well catches components removed from the end, where each remaining
    // one still matches.
    if (same && i == seen.size()) return cache;
    cache.clear();
    seen.clear();
    for (SceneObject* o : objects) {
        if (!o) continue;
        for (auto& comp : o->components()) {
            seen.emplace_back(comp.get());
            auto* b = dynamic_cast<Behaviour*>(comp.get());
            if (!b || dynamic_cast<Collider*>(b) || dynamic_cast<Rigidbody*>(b) || dynamic_cast<Joint*>(b)) continue;
            cache.push_back(b);
        }
    }
    return cache;
}
}  // namespace

void PhysicsWorld::SendTrigger(Phase phase, Collider& self, Collider& other) {
    // A copy: a hook may add components and refresh the cache.
    std::vector<Behaviour*> receivers = Receivers(self, self.body_, self.receivers_, self.seen_);
    for (Behaviour* b : receivers) {
        // A hook may have removed the other collider, and the receivers that follow are not told
        // about it any more.
        if (other.world_ != this) return;
        if (!b->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter: b->OnTriggerEnter(other); break;
            case Phase::Stay: b->OnTriggerStay(other); break;
            case Phase::Exit: b->OnTriggerExit(other); break;
        }
    }
}

void PhysicsWorld::SendCollision(Phase phase, Collider& self, const Pair& p, bool selfIsA) {
    // Leaves before the contact list is built, as many colliders have no behaviour that listens.
    if (Receivers(self, self.body_, self.receivers_, self.seen_).empty()) return;
    std::vector<Behaviour*> receivers = self.receivers_;
    Collider* other = selfIsA ? p.b : p.a;
    Collision c;
    c.collider = other;
    c.rigidbody = other->body_;
    // Pairs are stored from a's point of view: the speed is that of b relative to a, and normals
    // point towards a. If a hits a resting b at 5 along x, a is told -5 and b is told +5; normals
    // and impulse flip in the same way.
    float sign = selfIsA ? 1.0f : -1.0f;
    c.relativeVelocity = p.relativeVelocity * sign;
    c.impulse = p.impulse * sign;
    c.contacts.reserve(p.count);
    // An exit has a count of zero, so no samples are read and the contact list is empty.
    for (int i = p.first; i < p.first + p.count; ++i) {
        ContactPoint cp;
        cp.point = samples_[i].point;
        cp.normal = samples_[i].normal * sign;
        cp.separation = samples_[i].separation;
        cp.thisCollider = &self;
        cp.otherCollider = other;
        c.contacts.push_back(std::move(cp));
    }
    for (Behaviour* b : receivers) {
        if (!b->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter: b->OnCollisionEnter(c); break;
            case Phase::Stay: b->OnCollisionStay(c); break;
            case Phase::Exit: b->OnCollisionExit(c); break;
        }
    }
}

// --- queries ---------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
    // A collider without an object counts as layer 0. Layer 3 is tested against bit value 8, and a
    // layer has to lie within 0 to 31 for the shift to be defined.
    int layer = c.owner() ? c.owner()->layer() : 0;
    if (!(layerMask & (1u << layer))) return false;
    if (c.trigger_) {
        if (triggers == QueryTriggers::Ignore) return false;
        if (triggers == QueryTriggers::UseGlobal && !queriesHitTriggers_) return false;
    }
    return true;
}

// Whether a query looks at an object at all; a body's colliders are judged one by one later.
bool PhysicsWorld::QueryWants(const btCollisionObject* o, uint32_t layerMask, QueryTriggers triggers,
                              const Rigidbody* ignore) const {
    if (o->getUserIndex() == kColliderTag) {
        auto* c = static_cast<const Collider*>(o->getUserPointer());
        return !(ignore && c->body_ == ignore) && Accepts(*c, layerMask, triggers);
    }
    // A body's colliders may sit on objects with different layers, so the mask cannot be applied
    // to the body as a whole. It passes if it has children, and the collector then tests the
    // collider that was hit.
    if (o->getUserIndex() == kBodyTag) {
        auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
        return rb != ignore && !rb->children_.empty();
    }
    return false;
}

namespace {
struct QueryFilter {
    uint32_t mask;
    QueryTriggers triggers;
    const Rigidbody* ignore;
};
}  // namespace

// Bullet asks needsCollision about each object near the ray, then reports candidate hits. The
// value returned by addSingleResult is the fraction beyond which Bullet need not look; returning
// the current one unchanged rejects a hit. When collecting all hits it stays at 1, so nothing
// farther away is cut off.
class PhysicsWorld::RayCollector : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider = nullptr;
        float fraction = 1;
        btVector3 normal{0, 0, 0};
    };
    RayCollector(const PhysicsWorld& w, QueryFilter f, bool all, const btVector3& from, const btVector3& to)
        : w_(w), f_(f), all_(all), from_(from), to_(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w_.QueryWants(static_cast<const btCollisionObject*>(proxy->m_clientObject), f_.mask, f_.triggers, f_.ignore);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the index of the child in the field otherwise used for
        // triangles.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = w_.ColliderAt(r.m_collisionObject, child);
        if (!c || (f_.ignore && c->body_ == f_.ignore) || !w_.Accepts(*c, f_.mask, f_.triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btScalar fraction = r.m_hitFraction;
        if (!w_.ExactBoxHit(*c, r.m_collisionObject, child, from_, to_, fraction, n)) return m_closestHitFraction;
        if (fraction < startFraction) return m_closestHitFraction;  // on the lead-in, behind the origin
        r.m_hitFraction = fraction;
        if (all_) {
            // A collider can be reported more than once; its nearest hit is kept, which gives one
            // entry per collider.
            for (auto& h : hits)
                if (h.collider == c) {
                    if (r.m_hitFraction < h.fraction) h = {c, r.m_hitFraction, n};
                    return m_closestHitFraction;
                }
            hits.push_back({c, r.m_hitFraction, n});
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = {c, r.m_hitFraction, n};
        }
        return m_closestHitFraction;
    }

    Hit best;
    std::vector<Hit> hits;
    // Hits before this fraction lie on a lead-in before the asked origin and do not count.
    btScalar startFraction = 0;

private:
    const PhysicsWorld& w_;
    QueryFilter f_;
    bool all_;
    btVector3 from_, to_;
};

namespace {
// The ray from `from` to `to` against a box (half extents h) posed by t: the entry fraction and
// the face normal, which faces the ray's origin. A ray that starts inside does not hit.
bool RayBox(const btTransform& t, const btVector3& h, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal) {
    // Moves the ray into the box's frame and cuts it with the three pairs of faces. The ray is
    // inside between the latest entry and the earliest exit. With half extent 1, from x = -3 to x
    // = 1, it enters at (-1 + 3) / 4 = 0.5 through the face at -1, so the normal is (-1, 0, 0).
    btVector3 o = t.invXform(from);
    btVector3 d = t.getBasis().transpose() * (to - from);
    btScalar enter = 0, leave = 1;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces either runs between them, and they set no limit, or misses
        // the box. Dividing by such a small number is avoided.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        btScalar t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        float s = -1;
        // Running against the axis, the ray meets the positive face first, so the two fractions
        // trade places and the normal points the other way.
        if (t1 > t2) std::swap(t1, t2), s = 1;
        if (t1 > enter) enter = t1, axis = i, side = s;
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // No entry after the start of the ray was found, which means it began inside the box.
    if (axis < 0) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = t.getBasis() * local;
    return true;
}
}  // namespace

bool PhysicsWorld::ExactBoxHit(const Collider& c, const btCollisionObject* o, int child, const btVector3& from,
                               const btVector3& to, btScalar& fraction, btVector3& normal) const {
    // Bullet's general convex ray cast misses the faces of large boxes by centimetres and more;
    // boxes, which are most of the ground and the decks, are cut exactly instead.
    if (!c.shape_ || c.shape_->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    btTransform t;
    if (c.object_)
        t = c.object_->getWorldTransform();
    else if (c.inCompound_ && c.body_ && c.body_->compound_ && child >= 0 && child < c.body_->compound_->getNumChildShapes())
        t = o->getWorldTransform() * c.body_->compound_->getChildTransform(child);
    else
        return true;
    // Bullet keeps a box's extents reduced by its collision margin; this call gives the full size.
    auto* box = static_cast<const btBoxShape*>(c.shape_.get());
    return RayBox(t, box->getHalfExtentsWithMargin(), from, to, fraction, normal);
}

namespace {
// Shared check for the casts. A direction of any length is normalised, so it does not stretch the
// ray, and a zero or NaN one is refused. Infinite distance becomes the longest ray Bullet is
// given, and the negated comparison also turns away a NaN distance.
bool RayParams(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& dir, float& length) {
    if (!Finite(origin)) return false;
    dir = Normalize(direction);
    if (SqrMagnitude(dir) == 0 || std::isnan(dir.x)) return false;
    if (!(maxDistance > 0)) return false;
    length = std::min(maxDistance, kMaxRayLength);
    return true;
}

void FillHit(RaycastHit& out, Collider* c, const Vec3& origin, const Vec3& dir, float distance, const btVector3& normal) {
    out.collider = c;
    out.rigidbody = c->attachedRigidbody();
    out.distance = distance;
    out.point = origin + dir * distance;
    out.normal = Normalize(FromBt(normal));
}
}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
                           QueryTriggers triggers, const Rigidbody* ignore) {
    Vec3 dir;
    float length;
    if (!RayParams(origin, direction, maxDistance, dir, length)) return false;
    PrepareQuery();
    // Bullet's convex ray test misses a long box (a runway slab) altogether when the ray is a few
    // metres long, as a wheel's probe is: the ray is cast from well behind the origin, and what
    // lies on that lead-in is left out.
    constexpr float kLeadIn = 100.0f;
    // Fractions refer to the lengthened ray. For a 10 metre ray the cast is 110 and hits count
    // from 100 / 110, about 0.909; one 4 metres ahead has fraction 104 / 110, which becomes 104 -
    // 100 = 4 below.
    const float cast = length + kLeadIn;
    btVector3 from = ToBt(origin - dir * kLeadIn), to = ToBt(origin + dir * length);
    RayCollector cb(*this, {layerMask, triggers, ignore}, false, from, to);
    cb.startFraction = kLeadIn / cast;
    world_->rayTest(from, to, cb);
    if (!cb.best.collider) return false;
    if (hit) FillHit(*hit, cb.best.collider, origin, dir, cb.best.fraction * cast - kLeadIn, cb.best.normal);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    Vec3 dir;
    float length;
    if (!RayParams(origin, direction, maxDistance, dir, length)) return out;
    PrepareQuery();
    // Cast from the origin itself without a lead-in, so a fraction times the length is the
    // distance directly.
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector cb(*this, {layerMask, triggers, nullptr}, true, from, to);
    world_->rayTest(from, to, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : cb.hits) {
        RaycastHit r;
        FillHit(r, h.collider, origin, dir, h.fraction * length, h.normal);
        out.push_back(std::move(r));
    }
    return out;
}

// Keeps the nearest hit of a moving shape, by the same rules as RayCollector: shrinking
// m_closestHitFraction lets Bullet skip whatever lies farther along the sweep.
class PhysicsWorld::SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const PhysicsWorld& w, QueryFilter f) : w_(w), f_(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return w_.QueryWants(static_cast<const btCollisionObject*>(proxy->m_clientObject), f_.mask, f_.triggers, nullptr);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = w_.ColliderAt(r.m_hitCollisionObject, child);
        if (!c || !w_.Accepts(*c, f_.mask, f_.triggers)) return m_closestHitFraction;
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            collider = c;
            // Bullet gives this point in world space despite the field's name, so unlike the
            // normal it needs no conversion.
            point = r.m_hitPointLocal;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
    Collider* collider = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};

private:
    const PhysicsWorld& w_;
    QueryFilter f_;
};

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                              uint32_t layerMask, QueryTriggers triggers) {
    Vec3 dir;
    float length;
    if (!RayParams(origin, direction, maxDistance, dir, length)) return false;
    if (!std::isfinite(radius)) return false;
    // A sphere without size is a ray. The arguments are passed on as they came, since Raycast
    // checks them itself.
    if (!(radius > 0)) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    PrepareQuery();
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCollector cb(*this, {layerMask, triggers, nullptr});
    world_->convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.collider) return false;
    if (hit) {
        hit->collider = cb.collider;
        hit->rigidbody = cb.collider->attachedRigidbody();
        // This is how far the centre of the sphere travels, not the distance to the touched point:
        // a sphere of radius 1 sent straight at a wall 5 metres away reports 4.
        hit->distance = cb.m_closestHitFraction * length;
        hit->point = FromBt(cb.point);
        hit->normal = Normalize(FromBt(cb.normal));
    }
    return true;
}

class PhysicsWorld::OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld& w, const btCollisionObject* probe, QueryFilter f) : w_(w), probe_(probe), f_(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe_ && w_.QueryWants(o, f_.mask, f_.triggers, nullptr);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may report points of shapes that are near but still apart; those do not overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can come as either of the two objects, and the child index must be taken from
        // the other one.
        bool probeIs0 = w0->getCollisionObject() == probe_;
        const btCollisionObject* o = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = w_.ColliderAt(o, probeIs0 ? index1 : index0);
        // One collider can touch the probe at several points but is listed once. The list follows
        // Bullet's order of reporting, not distance.
        if (c && w_.Accepts(*c, f_.mask, f_.triggers) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    std::vector<Collider*> found;

private:
    const PhysicsWorld& w_;
    const btCollisionObject* probe_;
    QueryFilter f_;
};

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, QueryTriggers triggers) {
    if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return {};
    PrepareQuery();
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it leaves no pairs or events behind and can live
    // on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector cb(*this, &probe, {layerMask, triggers, nullptr});
    world_->contactTest(&probe, cb);
    return cb.found;
}

// Tests this one collider and ignores whatever stands in front of it. Layers and trigger settings
// play no part, so a trigger can be hit too.
bool PhysicsWorld::RaycastCollider(Collider& c, const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance) {
    Vec3 dir;
    float length;
    if (!RayParams(origin, direction, maxDistance, dir, length)) return false;
    PrepareQuery();
    // A collider that takes no part in Bullet, such as a wheel, has no shape to hit.
    if (!c.assigned_ || !c.shape_) return false;
    if (c.object_ && !c.object_->getBroadphaseHandle()) return false;  // waiting for a finite pose
    btTransform pose;
    if (c.object_)
        pose = c.object_->getWorldTransform();
    else if (c.inCompound_ && c.body_)
        pose = ObjectPose(*c.body_) * Pose(c.offsetPos_, c.offsetRot_);
    else
        return false;
    // A compound child has no Bullet object of its own, so a temporary one carries the shape at
    // its world pose; colliders with their own object go the same way.
    btCollisionObject probe;
    probe.setCollisionShape(c.shape_.get());
    probe.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback cb(ToBt(origin), ToBt(origin + dir * length));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    btCollisionWorld::rayTestSingle(from, to, &probe, c.shape_.get(), pose, cb);
    if (!cb.hasHit()) return false;
    if (hit) FillHit(*hit, &c, origin, dir, cb.m_closestHitFraction * length, cb.m_hitNormalWorld);
    return true;
}

}  // namespace engine
