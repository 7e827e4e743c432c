// Building, drawing and removing the chain of a rope.
#include "missions/RopeChain.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/TubeRenderer.h"

using engine::SceneObject;
using engine::Vec3;

int RopeChain::SegmentsFor(float distance) const {
    const float n = std::floor(distance * resolution);
    // A chain of one point has no length to divide; below the minimum it gets the minimum.
    if (!(n >= static_cast<float>(MinSegments()))) return MinSegments();
    return n > 10000 ? 10000 : static_cast<int>(n);
}

engine::Vec2 RopeChain::Tiling() const {
    return tiled_ ? tiled_->GetTextureScale("_MainTex") : engine::Vec2(1);
}

engine::Rigidbody* RopeChain::StartBody() const { return sceneObject().GetComponentInParent<engine::Rigidbody>(); }

engine::Rigidbody* RopeChain::TargetBody() const {
    return target ? target->GetComponentInParent<engine::Rigidbody>() : nullptr;
}

bool RopeChain::Build() {
    SceneObject* to = target.get();
    if (!to) {
        engine::Log::Warning(sceneObject().name() + ": no target to build the rope to");
        return false;
    }
    engine::Rigidbody* start = StartBody();
    if (!start) {
        engine::Log::Warning(sceneObject().name() + ": the rope hangs from no body");
        return false;
    }
    // A second build replaces the first rather than adding to it.
    engine::Ref<SceneObject> keep = target;
    UnRope();
    target = keep;

    engine::Runtime& rt = engine::Runtime::Current();
    SceneObject& tube = rt.CreateObject("TubeRenderer_" + sceneObject().name());
    if (TubeTagged()) tube.SetTag(kSegmentTag);
    auto& renderer = tube.AddComponent<engine::TubeRenderer>(useMeshCollision);
    tubeRenderer.Reset(&tube);
    line.Reset(&renderer);

    const Vec3 from = transform().position(), end = to->transform().position();
    segments = SegmentsFor(engine::Distance(from, end));
    tiled_.reset();
    if (material) {
        // A copy: two ropes of different lengths tile their own texture.
        tiled_ = std::make_shared<engine::Material>(*material);
        tiled_->SetTextureScale("_MainTex", engine::Vec2(1, static_cast<float>(segments + 2)));
    }
    renderer.SetSides(radialSegments);
    renderer.SetMaterial(tiled_);

    segmentPos.resize(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i)
        segmentPos[i] = from + (end - from) * (static_cast<float>(i) / static_cast<float>(segments - 1));

    engine::Rigidbody* previous = start;
    for (int i = 0; i < segments; ++i) {
        SceneObject& seg = sceneObject().CreateChild("Joint_" + std::to_string(i));
        seg.transform().SetPosition(segmentPos[i]);
        auto& body = seg.AddComponent<engine::Rigidbody>();
        body.SetDrag(ropeDrag);
        body.SetMass(ropeMass);
        AddJointPhysics(seg, body, previous);
        previous = &body;
        joints.emplace_back(&seg);
    }
    TieEnd(*previous);
    AfterBuild();
    roped = true;
    return true;
}

void RopeChain::TieEnd(engine::Rigidbody& last) {
    const Vec3 end = target->transform().position();
    if (engine::Rigidbody* holder = TargetBody()) {
        // On the body that carries the target, at the target's place on it.
        auto& j = holder->sceneObject().AddComponent<engine::SpringJoint>();
        j.SetAnchor(holder->transform().InverseTransformPoint(end));
        j.SetAutoConfigureConnectedAnchor(false);
        j.SetConnectedBody(&last);
        j.SetConnectedAnchor(Vec3(0));
        j.SetSpring(kSpring);
        targetJoint_.Reset(&j);
        return;
    }
    // A target fixed in the world: the last segment is tied to its place.
    auto& j = last.sceneObject().AddComponent<engine::SpringJoint>();
    j.SetAutoConfigureConnectedAnchor(false);
    j.SetConnectedBody(nullptr);
    j.SetConnectedAnchor(end);
    j.SetSpring(kSpring);
    worldEnd_.Reset(&j);
}

void RopeChain::UnRope() {
    if (engine::Runtime::HasCurrent()) {
        engine::Runtime& rt = engine::Runtime::Current();
        if (auto* j = mainJoint.get()) rt.Destroy(j);
        // The joint on the dock point goes with the rope, or every mooring would leave one more.
        if (auto* j = targetJoint_.get()) rt.Destroy(j);
        if (auto* t = tubeRenderer.get()) rt.Destroy(t);
        for (auto& seg : joints)
            if (seg) rt.Destroy(seg.get());
    }
    mainJoint.Reset();
    targetJoint_.Reset();
    worldEnd_.Reset();
    tubeRenderer.Reset();
    line.Reset();
    joints.clear();
    segmentPos.clear();
    target.Reset();
}

void RopeChain::Draw() {
    if (!target || !roped) return;
    if (auto* l = line.get()) {
        // The tube goes through the points of the previous update, then they are read anew.
        l->SetPoints(segmentPos, ropeWidth, engine::Color{1, 1, 1, 1});
        l->SetEnabled(true);
    }
    if (segmentPos.empty()) return;
    segmentPos[0] = transform().position();
    for (size_t i = 1; i < segmentPos.size() && i < joints.size(); ++i)
        if (joints[i]) segmentPos[i] = joints[i]->transform().position();
}
