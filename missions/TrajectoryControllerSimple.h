// Moves a ship, a boat or the carrier along a scene path: it steers on the level toward the point
// it was sent to and eases toward a set speed. It never picks the next point itself: the path's
// triggers do that as the object passes through them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

class TrajectoryControllerSimple : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Trajectory;  // its children, in order, are the path points
    float TargetSpeed = 15;    // m/s the speed eases toward
    float SpeedFactor = 0.1f;  // 1/s, the easing rate of the speed
    bool RandomStart = true;   // start midway between a random pair of consecutive points
    bool StartRepos = true;    // without a random start, move onto the start point
    bool AutoStart = true;     // move at TargetSpeed at once
    int StartFromPoint = 0;    // start point without a random start
    engine::Ref<engine::SceneObject> NextTarget;  // the point steered toward
    float currentSpeed = 0;    // m/s
    bool setted = false;       // set-up done
    engine::Ref<engine::Rigidbody> rigb;

    static constexpr float kDeadBand = 1;      // degrees of heading error left alone
    static constexpr float kTurnTime = 20;     // s: each step turns dt / kTurnTime of the way

    // Set-up, once: places the object at its start (see RandomStart, StartRepos), looks at the
    // next point and, with AutoStart, gives it its speed. The level calls it again on the carrier
    // after handing it a path; nothing once set up or without a path.
    void Start() override;
    // Steers toward NextTarget about the vertical only and eases the speed; stands aside while
    // the game is over or paused. Without a point the speed eases to 0.
    void FixedUpdate() override;

    int PointCount() const;
    engine::SceneObject* Point(int index) const;

protected:
    // The start index (random pair or StartFromPoint) and the index after it, wrapping to 0.
    void StartIndices(int& start, int& next) const;
    // Moves the object to its start for the pair (midway, onto the point, or not at all) and
    // turns it toward the next point.
    void PlaceAtStart(int start, int next);
};
