// The rescue line under the helicopter's winch: shown with its object, it is lowered to an end
// piece 10 m below and built as a chain of hinged segments; hidden, it is taken away.
#pragma once

#include "missions/RopeChain.h"

class RopeRescue : public RopeChain {
public:
    engine::Ref<engine::SceneObject> RopeRescueEnd;  // the strop at the line's end, hidden until extended

    static constexpr float kLength = 10;      // m below the winch
    static constexpr float kHingeLimit = 5;   // degrees each way at each segment

    // Shows the end piece below the rope object and builds the line to it.
    void Extend();
    void UnRope() override;

    void Awake() override;
    void OnEnable() override { Extend(); }
    void OnDisable() override { UnRope(); }
    void FixedUpdate() override { Draw(); }

protected:
    int MinSegments() const override { return 3; }
    bool TubeTagged() const override { return true; }
    void AddJointPhysics(engine::SceneObject& seg, engine::Rigidbody& body, engine::Rigidbody* previous) override;
};
