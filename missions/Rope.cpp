// Mooring rope: dock point detection, building the rope and casting off.
#include "missions/Rope.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"

using engine::SceneObject;
using engine::Vec3;

namespace {
bool IsDockPoint(const engine::Collider& c) { return c.name().find(Rope::kDockMark) != std::string::npos; }

// A distance link between two bodies: a spring that acts only outside [length, length].
engine::SpringJoint& Link(SceneObject& from, engine::Rigidbody* to, const Vec3& toAnchor, float length, float k,
                          float damper) {
    auto& j = from.AddComponent<engine::SpringJoint>();
    j.SetAutoConfigureConnectedAnchor(false);
    j.SetConnectedBody(to);
    j.SetConnectedAnchor(toAnchor);
    j.SetSpring(k);
    j.SetDamper(damper);
    j.SetMinDistance(length);
    j.SetMaxDistance(length);
    return j;
}
}  // namespace

void Rope::OnTriggerEnter(engine::Collider& other) {
    if (IsDockPoint(other)) Dockable.Reset(&other.sceneObject());
}

void Rope::OnTriggerStay(engine::Collider& other) {
    if (!Dockable && !Moored() && IsDockPoint(other)) Dockable.Reset(&other.sceneObject());
}

void Rope::OnTriggerExit(engine::Collider& other) {
    if (IsDockPoint(other) && Dockable.get() == &other.sceneObject()) Dockable.Reset();
}

bool Rope::Dock() {
    SceneObject* dock = Dockable.get();
    if (!dock) return false;
    UnRope();
    engine::Rigidbody* ship = sceneObject().GetComponentInParent<engine::Rigidbody>();
    if (!ship) return false;
    engine::Runtime& rt = engine::Runtime::Current();
    const Vec3 from = transform().position(), to = dock->transform().position();
    const float distance = engine::Distance(from, to);
    engine::Rigidbody* dockBody = dock->GetComponentInParent<engine::Rigidbody>();
    const Vec3 dockAnchor = dockBody ? dockBody->sceneObject().transform().InverseTransformPoint(to) : to;

    // The segments hang between the node and the dock point; each is tied to the one before.
    const int n = Segments > 0 ? Segments : 1;
    const float piece = distance / static_cast<float>(n + 1);
    engine::Rigidbody* previous = ship;
    Vec3 previousAnchor = ship->sceneObject().transform().InverseTransformPoint(from);
    for (int i = 1; i <= n; ++i) {
        SceneObject& seg = rt.CreateObject(sceneObject().name() + "_Segment" + std::to_string(i));
        seg.SetTag(kSegmentTag);
        seg.transform().SetPosition(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n + 1)));
        auto& body = seg.AddComponent<engine::Rigidbody>();
        body.SetMass(SegmentMass);
        body.SetDrag(1);
        auto& c = seg.AddComponent<engine::SphereCollider>();
        c.SetRadius(Thickness * 0.5f);
        c.SetTrigger(true);
        Link(seg, previous, previousAnchor, piece, SegmentMass * 400, SegmentMass * 20);
        previous = &body;
        previousAnchor = Vec3(0);
        segments_.emplace_back(&seg);
    }
    if (SceneObject* last = segments_.empty() ? nullptr : segments_.back().get())
        Link(*last, dockBody, dockAnchor, piece, SegmentMass * 400, SegmentMass * 20);

    // The mooring itself: the ship is held at a little more than the distance it has now.
    auto& spring = Link(ship->sceneObject(), dockBody, dockAnchor, distance * kSlack, Spring, Damper);
    spring.SetAnchor(ship->sceneObject().transform().InverseTransformPoint(from));
    spring_.Reset(&spring);

    SceneObject& tube = rt.CreateObject(sceneObject().name() + "_Tube");
    auto& line = tube.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = Thickness;
    line.startColor = line.endColor = engine::Color{0.55f, 0.5f, 0.4f, 1};
    tube_.Reset(&tube);
    LateUpdate();
    return true;
}

void Rope::UnRope() {
    if (engine::Runtime::HasCurrent()) {
        engine::Runtime& rt = engine::Runtime::Current();
        if (auto* s = spring_.get()) rt.Destroy(s);
        if (auto* t = tube_.get()) rt.Destroy(t);
        for (auto& seg : segments_)
            if (seg) rt.Destroy(seg.get());
    }
    spring_.Reset();
    tube_.Reset();
    segments_.clear();
    Dockable.Reset();
}

void Rope::LateUpdate() {
    auto* line = tube_ ? tube_->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) return;
    line->positions.clear();
    line->positions.push_back(transform().position());
    for (auto& seg : segments_)
        if (seg) line->positions.push_back(seg->transform().position());
    if (SceneObject* dock = Dockable.get()) line->positions.push_back(dock->transform().position());
}
