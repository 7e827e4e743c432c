// The vectored-thrust jet: swivelling nozzles driven toward the pilot's nozzle command, thrust that
// follows them, hover controls that need no airspeed, the flap bands and the deck taxi start.
#pragma once

#include "vehicles/Aircraft.h"

class Aircraft_HAR : public Aircraft {
public:
    GoRef VerticalEngine1;  // first nozzle set; its local pitch is the nozzle angle
    GoRef VerticalEngine2;  // second nozzle set; its forward axis is the exhaust direction
    float verticalEngineAngle = 0;  // degrees, moving toward Vertical

    static constexpr float kNozzleRate = 30;         // degrees per second
    static constexpr float kNozzleThrustGain = 0.3f;  // extra thrust with the nozzles straight down
    static constexpr float kReactionGain = 20;       // hover controls against the aerodynamic ones
    static constexpr float kReactionFadeAngle = 20;  // degrees of pitch or bank where they give out

    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void SetFlaps(float Value) override;
    void SetInputs() override;
    void ControlThrottle() override;
    void CalculateDrag() override;
    void CalculateLinearForces() override;
    void CaluclateAerodynamicEffect() override;
    void CalculateTorque() override;
    void CheckStall() override;
    void UpdateAppontaggio() override;
    void SetLancioPronto(int catapultIndex) override;

    // The share of a control axis the hover controls keep at an attitude: full when level, none
    // once the attitude (radians) in the commanded direction reaches the fade angle.
    static float ReactionShare(float input, float angle);
    // The stall speed and aerodynamic factor (over MaxPower / MaxSpeed²) of a flap setting.
    static std::pair<float, float> FlapBand(float flaps);
    // Sets the stall speed and aerodynamic factor of the present flap setting.
    void ApplyFlapBand();

protected:
    // Turns the nozzle angle toward the command by one step, the flap sound running while it
    // moves; true while it moved.
    bool DriveNozzles(float dt);
    virtual void PoseNozzles(float angle);
};
