// Mooring line: dock point detection, the links of the line and the hold on the vehicle.
#include "missions/Rope.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

using engine::Vec3;

namespace {
bool IsDockPoint(const engine::Collider& c) { return c.name().find(Rope::kDockMark) != std::string::npos; }
}  // namespace

void Rope::OnTriggerEnter(engine::Collider& other) {
    if (IsDockPoint(other)) Dockable.Reset(&other.sceneObject());
}

void Rope::OnTriggerStay(engine::Collider& other) {
    if (!Dockable && IsDockPoint(other)) Dockable.Reset(&other.sceneObject());
}

void Rope::OnTriggerExit(engine::Collider& other) {
    if (IsDockPoint(other) && Dockable.get() == &other.sceneObject()) Dockable.Reset();
}

bool Rope::Dock() {
    engine::Log::Info(sceneObject().name() + ": dock point " + (Dockable ? Dockable->name() : std::string("none")));
    if (!Dockable) return false;
    target = Dockable;
    if (Build()) return true;
    target.Reset();
    return false;
}

void Rope::AddJointPhysics(engine::SceneObject& seg, engine::Rigidbody& body, engine::Rigidbody* previous) {
    seg.SetTag(kSegmentTag);
    if (!useMeshCollision) {
        // A trigger: a solid sphere at each end would start inside the hull and the pier and shove
        // the vehicle about; the line is still there for whatever touches it.
        auto& sphere = seg.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(1);
        sphere.SetTrigger(true);
    }
    auto& j = seg.AddComponent<engine::SpringJoint>();
    j.SetConnectedBody(previous);
    j.SetSpring(kSpring);
    // Each link may stretch by the mooring's slack, so that the line goes taut as the vehicle
    // reaches the main joint's length instead of fighting it.
    const float link = segments > 1 ? engine::Distance(segmentPos.front(), segmentPos.back()) / static_cast<float>(segments - 1) : 0;
    j.SetMaxDistance(link * (kSlack - 1));
    (void)body;
}

void Rope::AfterBuild() {
    engine::Rigidbody* dockBody = TargetBody();
    if (endRestrained && dockBody && !dockBody->isKinematic()) {
        dockBody->SetKinematic(true);
        restrainedEnd_.Reset(dockBody);
    }
    if (startRestrained)
        if (auto* own = sceneObject().GetComponent<engine::Rigidbody>()) own->SetKinematic(true);

    // The hold itself, on the vehicle the rope belongs to.
    engine::SceneObject* parent = sceneObject().parent();
    engine::Rigidbody* vehicle = parent ? parent->GetComponentInParent<engine::Rigidbody>() : nullptr;
    if (!vehicle) return;
    const Vec3 from = transform().position(), end = target->transform().position();
    auto& j = vehicle->sceneObject().AddComponent<engine::SpringJoint>();
    j.SetAutoConfigureConnectedAnchor(false);
    j.SetAnchor(vehicle->transform().InverseTransformPoint(from));
    j.SetSpring(kSpring);
    j.SetDamper(mooringDamper);
    j.SetMinDistance(kSlack * engine::Distance(from, end));
    j.SetConnectedBody(dockBody);
    j.SetConnectedAnchor(dockBody ? dockBody->transform().InverseTransformPoint(end) : end);
    mainJoint.Reset(&j);
}

void Rope::UnRope() {
    RopeChain::UnRope();
    if (auto* b = restrainedEnd_.get()) b->SetKinematic(false);
    restrainedEnd_.Reset();
}
