// The helicopters' flight model over Aircraft's fixed step: rotors turning, collective lift with
// its own gravity, constant-gain control torques, the flight path bent toward the nose at speed,
// descent drag, the hover autopilot and the landing rules of a machine that sets down anywhere.
#pragma once

#include <string>

#include "vehicles/Aircraft.h"

class Rotorcraft : public Aircraft {
public:
    GoRef Rotor_Main_Speed;  // main rotor; turned about its own vertical axis
    GoRef Rotor_Tail_Speed;  // tail rotor; turned about its own lateral axis
    float rortorSpeed = 1200;  // degrees per second, both rotors
    GoRef forw;                // nose reference: the flight path is bent toward its forward axis
    float hvel = 0;            // speed in the body's horizontal plane, m/s
    engine::Vec3 velAuto{0};   // velocity the hover autopilot holds
    float aaa = 40000;         // divisor of the descent drag: the larger, the weaker

    static constexpr float kSimGravityArm = 2;  // m below the origin the weight hangs in simulation mode

    void FixedUpdate() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void SetAutoPilot(bool Enabled) override;
    void UpdateAutoPilot() override;
    void SetInputs() override;
    void AutoLevel() override {}
    void CalculateSpeedFactors() override;
    void CalculateDrag() override;
    void CalculateLinearForces() override;
    void CaluclateAerodynamicEffect() override;
    void CalculateTorque() override;
    void CheckStall() override {}
    void Atterraggio(engine::Collider* collider) override;
    void UpdateAppontaggio() override;

    // Turns both rotors by one step of dt unless the vehicle is a wreck.
    void SpinRotors(float dt);
    // The share of the descent drag: by the collective (none at full) and by the angle in degrees
    // between the velocity and the body's up axis (none up to 86°, full from 101°).
    static float DescentDragShare(float throttle, float sinkAngle);
    // The linear damping factor of a horizontal-speed factor F: full at a hover, falling to none at
    // MaxSpeed/√2 and never below (a negative damping would speed the body up).
    static float DampingFactor(float F);
    // The collective whose lift carries the present weight, and a load of that many kg hanging
    // under it, at the present height.
    float HoverCollective(float carried = 0) const;

protected:
    // The sea ("Ocean", "over_Ocean") touched in flight: a crash at any speed; the EH101 ditches.
    virtual void TouchSea(const std::string& name, engine::Collider* c);
    // Any other surface touched in flight: a landing place when slow enough.
    void LandAnywhere(const std::string& name, engine::Collider* c);
    bool InSimulationMode() const;
};
