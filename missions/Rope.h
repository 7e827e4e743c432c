// The mooring line of a ship or a boat: a trigger on the rope's object notices a dock point ("DK…"
// colliders) in reach; `Dock` builds the line to it with a stiff spring holding the vehicle at a
// little more than the distance it has then, and `UnRope` casts off.
#pragma once

#include "missions/RopeChain.h"

namespace engine {
class Collider;
}

class Rope : public RopeChain {
public:
    engine::Ref<engine::SceneObject> Dockable;  // the dock point the trigger touches now
    float mooringDamper = 2e6f;                 // N·s/m on the main joint, so a moored hull settles

    static constexpr const char* kDockMark = "DK";
    static constexpr float kSlack = 1.1f;  // the vehicle is held at this times the distance

    // Ties up to the dock point in reach; false (and nothing built) without one.
    bool Dock();
    void UnRope() override;
    bool Moored() const { return target && mainJoint; }
    const engine::SpringJoint* MooringSpring() const { return mainJoint.get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& SegmentObjects() const { return joints; }

    void OnTriggerEnter(engine::Collider& other) override;
    // Two dock points overlapping: leaving one finds the other again here.
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LateUpdate() override { Draw(); }

protected:
    void AddJointPhysics(engine::SceneObject& seg, engine::Rigidbody& body, engine::Rigidbody* previous) override;
    void AfterBuild() override;

private:
    engine::Ref<engine::Rigidbody> restrainedEnd_;  // the dock body made kinematic, set back on casting off
};
