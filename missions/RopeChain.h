// What the mooring line and the rescue line share: a chain of light bodies from the rope's own
// object to a target, each joined to the one before, drawn as a tube through their positions. The
// two kinds differ only in how a segment is joined and in what the chain holds once it is built.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Joint;
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;
class TubeRenderer;
}  // namespace engine

class RopeChain : public engine::Behaviour {
public:
    engine::MaterialPtr material;  // the tube's; tiled along the rope per build, on a copy
    float ropeWidth = 0.5f;        // m, the tube's radius
    float resolution = 0.5f;       // segments per metre
    float ropeDrag = 0.1f;         // linear drag of each segment body
    float ropeMass = 0.5f;         // kg each segment
    int radialSegments = 6;        // sides of the tube
    bool startRestrained = true;   // the rope object's own body, when it has one, is made kinematic
    bool endRestrained = false;    // the target's body is made kinematic while moored
    bool useMeshCollision = false; // the tube collides as a mesh; segments then get no sphere
    bool roped = false;            // a rope has been built (kept after casting off)

    std::vector<engine::Vec3> segmentPos;                 // the tube's points, one per segment
    std::vector<engine::Ref<engine::SceneObject>> joints;  // the segment objects
    engine::Ref<engine::SceneObject> tubeRenderer;        // the object drawing the tube
    engine::Ref<engine::TubeRenderer> line;
    int segments = 4;
    engine::Ref<engine::SpringJoint> mainJoint;  // holds the vehicle to the target (mooring line only)
    engine::Ref<engine::SceneObject> target;     // the dock point or the line's end while built

    static constexpr float kSpring = 10000000;  // N/m of every spring of the chain
    static constexpr const char* kSegmentTag = "Radar";

    // Segments a rope of this length gets at this resolution, never fewer than the kind's minimum.
    int SegmentsFor(float distance) const;
    // Takes the rope away: its joints (on the vehicle and on the target), the tube and the segments.
    virtual void UnRope();
    // The joint this rope put on the target's body; none when the target has no body.
    const engine::Joint* TargetJoint() const { return targetJoint_.get(); }
    // The tube's texture tiling of the last build (1, segments + 2); (1, 1) without a material.
    engine::Vec2 Tiling() const;

    void OnDestroy() override { UnRope(); }

protected:
    // Builds the rope to `target`; false (logged) when there is none.
    bool Build();
    // Hands the last positions to the tube and reads the new ones from the segments.
    void Draw();

    virtual int MinSegments() const { return 2; }
    virtual bool TubeTagged() const { return false; }
    // Joins segment `seg` (with its body) to the body before it at the given world anchor.
    virtual void AddJointPhysics(engine::SceneObject& seg, engine::Rigidbody& body, engine::Rigidbody* previous) = 0;
    // After the chain is built: the kind's own holds.
    virtual void AfterBuild() {}
    // The body a segment 0 hangs from: the rope object's own, else the vehicle's above it.
    engine::Rigidbody* StartBody() const;
    // The body carrying the target (its own or the nearest above it), none for a fixed point.
    engine::Rigidbody* TargetBody() const;

private:
    void TieEnd(engine::Rigidbody& last);
    engine::Ref<engine::Joint> targetJoint_;
    engine::Ref<engine::SpringJoint> worldEnd_;  // the last segment tied to a fixed target point
    engine::MaterialPtr tiled_;
};
