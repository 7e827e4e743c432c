// Base of the colliders: registration with the physics world and the surface settings.
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Keeps a collider's trigger flag and surface values and tells the physics world about changes
// while world_ is set; otherwise a setter just stores its value. Enabling adds the collider to the
// world of its scene's runtime, and disabling, detaching and destruction each take it out if it is
// still registered.
uint64_t g_nextSerial = 1;
}

Collider::Collider() : serial_(g_nextSerial++) {}

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (world_) world_->ColliderFlagsChanged(*this);
}

void Collider::SetFriction(float f) {
    // NaN fails the comparison and so becomes 0, as negative values do.
    friction_ = f > 0 ? f : 0;
    if (world_) world_->ColliderMaterialChanged(*this);
}

void Collider::SetBounciness(float b) {
    bounciness_ = b < 0 ? 0 : (b > 1 ? 1 : b);
    if (world_) world_->ColliderMaterialChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Once the world has assigned the collider, its answer stands, null included for a static one.
    // Until then the walk below starts at the collider's own object and climbs, so the nearest
    // enabled body wins.
    if (world_ && assigned_) return body_;
    for (const SceneObject* o = owner(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
    // Without a world the answer is false and hit stays untouched.
    return world_ && world_->RaycastCollider(*this, origin, direction, &hit, maxDistance);
}

void Collider::OnEnable() {
    if (!owner()) return;
    sceneObject().scene().runtime().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDetached() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::NotFinite(const char* what) const {
    // The message must also work for a collider without an owner, which has no name to show.
    std::string who = owner() ? " of \"" + owner()->name() + "\"" : "";
    Log::Warning(std::string("collider") + who + ": a " + what + " that is not finite was ignored");
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderShapeChanged(*this);
}

}  // namespace engine
