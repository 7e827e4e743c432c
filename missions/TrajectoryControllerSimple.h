// Moves its object (the carrier) along the children of a path transform at a target speed.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TrajectoryControllerSimple : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Trajectory;  // its children are the path points
    int StartFromPoint = 0;
    bool RandomStart = false;
    bool AutoStart = true;    // give the target speed once placed
    float TargetSpeed = 10;   // m/s
    float Speed = 0;          // the speed given, m/s
    int NextPoint = 0;        // index of the point headed to
    bool Placed = false;

    // Places the object at its start point once (with RandomStart midway between a random point
    // and the next) and heads it to the next point. Nothing without a path.
    void Start() override;
};
