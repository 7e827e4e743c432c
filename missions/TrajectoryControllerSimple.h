// Moves its object (the carrier) along the children of a path transform at a target speed.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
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
    float ArrivalDistance = 20;  // m: a point this close (across the water) counts as reached

    static constexpr float kTurnRate = 3;  // degrees per second the heading turns to the next point

    // Places the object at its start point once (with RandomStart midway between a random point
    // and the next) and heads it to the next point. Nothing without a path.
    void Start() override;
    // Drives the object's rigid body toward the next point at Speed, across the water (the body
    // keeps its own vertical motion), turning its heading toward it; a reached point passes the
    // lead to the one after, wrapping at the end of the path.
    void FixedUpdate() override;

private:
    engine::Vec3 Point(int index) const;

};
