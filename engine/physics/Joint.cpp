// Base of the joints: registration with the physics world and the anchors.
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Keeps the anchors and the connected body of a joint and passes changes on to the physics world.
// Changes that need a new constraint go through Rebuild, which does nothing while the joint is
// unregistered. Enabling registers the joint, and disabling, detaching and destruction each take
// it out if it is still registered.
Joint::Joint() = default;

Joint::~Joint() {
    if (world_) world_->RemoveJoint(*this);
}

Rigidbody* Joint::body() const { return owner() ? sceneObject().GetComponent<Rigidbody>() : nullptr; }

void Joint::SetConnectedBody(Rigidbody* rb) {
    connected_ = rb;
    // Records that a body was asked for, so that one destroyed later can be told apart from a
    // joint meant for the world.
    hadConnected_ = rb != nullptr;
    // An automatic anchor placed for the previous body does not fit the new one.
    configured_ = false;
    Rebuild();
}

void Joint::SetAnchor(const Vec3& a) {
    if (!bt::Finite(a)) return Log::Warning("joint: an anchor that is not finite was ignored");
    anchor_ = a;
    Rebuild();
}

void Joint::SetConnectedAnchor(const Vec3& a) {
    if (!bt::Finite(a)) return Log::Warning("joint: an anchor that is not finite was ignored");
    connectedAnchor_ = a;
    Rebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Rebuild();
}

void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Rebuild();
}

void Joint::Rebuild() {
    if (world_) world_->JointChanged(*this);
}

void Joint::Wake() {
    // Either pointer may be null, as when nothing is built or one side is the world.
    for (Rigidbody* rb : {builtA_, builtB_})
        if (rb) rb->WakeUp();
}

void Joint::OnEnable() {
    if (!owner()) return;
    // Only a warning: the joint is registered all the same.
    if (!body()) Log::Warning("joint on " + sceneObject().name() + " has no rigid body on its object");
    sceneObject().scene().runtime().System<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(*this);
}

void Joint::OnDetached() {
    if (world_) world_->RemoveJoint(*this);
}

}  // namespace engine
