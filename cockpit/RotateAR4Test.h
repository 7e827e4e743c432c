// A tour camera: it stands 100 m ahead of and 25 m above each child of a group in turn, 1.5 s
// each, circling it and looking at it, and stays on the last.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

class RotateAR4Test : public engine::Behaviour {
public:
    static constexpr float kVisit = 1.5f;     // s on each
    static constexpr float kTurnRate = 50;    // degrees per second
    static constexpr float kAhead = 100, kAbove = 25;  // m

    engine::Ref<engine::SceneObject> buildings;  // its children are toured
    int currentIndex = -1;
    float changeTime = 1;  // s before the first
    engine::Ref<engine::SceneObject> lastTarget;

    void Start() override;
    void Update() override;
    void SetTarget(engine::SceneObject& target);
};
