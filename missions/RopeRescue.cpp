// Rescue line: lowering the end piece and the hinged links of the line.
#include "missions/RopeRescue.h"

#include "engine/SceneObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

void RopeRescue::Awake() {
    if (!RopeRescueEnd) RopeRescueEnd.Reset(sceneObject().FindInDescendants("RopeRescueEnd"));
    if (!RopeRescueEnd) RopeRescueEnd.Reset(&sceneObject().CreateChild("RopeRescueEnd"));
    RopeRescueEnd->SetActive(false);
}

void RopeRescue::Extend() {
    if (!RopeRescueEnd) return;
    RopeRescueEnd->transform().SetPosition(transform().position() - transform().up() * kLength);
    target = RopeRescueEnd;
    // Shown once built: building first takes any earlier line away, end piece included.
    if (Build()) RopeRescueEnd->SetActive(true);
    else target.Reset();
}

void RopeRescue::UnRope() {
    RopeChain::UnRope();
    if (RopeRescueEnd) RopeRescueEnd->SetActive(false);
}

void RopeRescue::AddJointPhysics(engine::SceneObject& seg, engine::Rigidbody& body, engine::Rigidbody* previous) {
    body.SetAngularDrag(ropeDrag);
    auto& j = seg.AddComponent<engine::HingeJoint>();
    j.SetConnectedBody(previous);
    j.SetAxis(engine::Vec3(1, 1, 1));
    j.SetUseLimits(true);
    j.SetLimits({-kHingeLimit, kHingeLimit});
}
