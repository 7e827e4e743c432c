// The mooring rope of a ship or a boat: a trigger on the rope's node that notices a dock point
// ("DK…" colliders) in reach, and the rope itself, a chain of light jointed segments drawn as a
// tube from the node to the dock point, with a stiff spring holding the ship to it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class LineRenderer;
class SceneObject;
class SpringJoint;
}  // namespace engine

class Rope : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Dockable;  // the dock point in reach, none at creation
    int Segments = 8;                           // bodies along the rope
    float SegmentMass = 20;                     // kg each
    float Thickness = 0.3f;                     // m across the tube
    float Spring = 5e6f;                        // N/m of the mooring spring
    float Damper = 2e6f;                        // N·s/m

    static constexpr const char* kDockMark = "DK";
    static constexpr const char* kSegmentTag = "Radar";  // never a contact for the ship
    static constexpr float kSlack = 1.1f;                // the spring holds at this times the distance

    // Builds the rope to the dock point in reach; false (and nothing built) without one.
    bool Dock();
    // Takes the rope away and forgets the dock point.
    void UnRope();
    bool Moored() const { return spring_ != nullptr; }
    const engine::SpringJoint* MooringSpring() const { return spring_.get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& SegmentObjects() const { return segments_; }

    void OnTriggerEnter(engine::Collider& other) override;
    // Casting off forgets the dock point; a ship still beside it finds it again here.
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LateUpdate() override;
    void OnDestroy() override { UnRope(); }

private:
    engine::Ref<engine::SpringJoint> spring_;
    engine::Ref<engine::SceneObject> tube_;
    std::vector<engine::Ref<engine::SceneObject>> segments_;
};
