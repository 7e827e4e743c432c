// Moves a traffic aircraft along a scene path: it turns in three dimensions on a fixed radius
// (1400 m / RotationSpeed at any speed), banks its model with the turn and can pace the player,
// slowing for a player far behind and pulling ahead of one who has caught up. Parked aircraft
// (TargetSpeed 0) stay kinematic until SetTargetSpeed or SetLaunch sends them off.
#pragma once

#include "missions/TrajectoryControllerSimple.h"

namespace engine {
class Transform;
}

class TrajectoryControllerAircraft : public TrajectoryControllerSimple {
public:
    float SpeedMin = 150;            // m/s, lowest paced speed
    float SpeedMax = 400;            // m/s, highest paced speed (not for a player far behind)
    float TargetDistance = 200;      // m, lead distance of the pacing
    bool SimplifyFollow = false;     // pace the player instead of flying TargetSpeed
    float SimplifyDeltaSpeed = 10;   // m/s, pacing step
    float RotationSpeed = 1;         // turn-rate factor
    bool initialized = false;        // placed once
    float lastOrientationY = 0;      // heading at the previous step, degrees
    float currentTargetSpeed = 0;    // speed target of this step, m/s

    static constexpr float kTurnRadius = 1400;       // m, at RotationSpeed 1
    static constexpr float kFarBehind = 2000;        // m: a player further behind is waited for
    static constexpr float kPacingMinPlayerSpeed = 100;  // m/s: a slower player is not paced
    static constexpr float kBankPerTurnRate = -10;   // degrees of bank per degree a second of turn
    static constexpr float kMaxBank = 90;            // degrees

    void Start() override;
    void FixedUpdate() override;

    // Parks it on a moving object (a deck): placed, child of parent at a local pose.
    void SetPosition(engine::Transform& parent, const engine::Vec3& position, const engine::Vec3& euler);
    // The point index to steer to; an index past the path goes to point 0.
    void SetNextTarget(int index);
    void SetNextTarget(engine::SceneObject* nextTarget);
    // Releases a parked aircraft (detached, no longer kinematic) and sets its speed.
    void SetTargetSpeed(float speed);
    // The carrier's second catapult fires, then SetTargetSpeed.
    void SetLaunch(float speed);

    // The pacing speed for a player at speed V, d metres away, behind or not.
    static float PacedSpeed(float V, float d, bool playerBehind, float targetDistance, float speedMin,
                            float speedMax, float deltaSpeed);

private:
    // This step's speed target: the pacing with a fast player, else TargetSpeed.
    float SpeedTarget() const;
    // Turns the forward axis toward the point at the fixed turn radius and takes its attitude
    // with no roll.
    void Steer(const engine::Vec3& point, float dt);
    // The model (first child) banks with the heading change of this step.
    void Bank(float headingChange, float dt);
};
