// The small flight model of a scripted aircraft: the pilot verbs of a sequencer script set its
// inputs, and it flies with engine power that fades with height, stall, drag and bank-turn laws.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class ScriptPilot : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> m_Smoke;
    float m_RollEffect = 1, m_PitchEffect = 1, m_YawEffect = 0.2f;
    float m_AerodynamicEffect = 0.02f;  // rate at which the nose turns into the flight path
    float m_AutoTurnPitch = 0.5f, m_AutoRollLevel = 0.2f, m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3;
    float m_WheelsBrakesEffect = 15000;
    float m_GearDrag = 3;
    float m_DragIncreaseFactor = 0.001f;  // angular drag per m/s
    float m_GroundDragFactor = 5;
    engine::Vec3 drag{40, 20, 1};  // along the right, up and forward axes
    float RollInput = 0, PitchInput = 0, YawInput = 0, ThrottleInput = 0;
    float RollAngle = 0, PitchAngle = 0;  // radians, against the horizon
    float ForwardSpeedFromStallFactor = 0, ForwardSpeedFromZeroFactor = 0, SpeedFromZeroFactor = 0;
    float EnginePower = 0;  // N
    float AirBrakes = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float m_OriginalDrag = 0.02f;
    float m_OriginalAngularDrag = 0.05f;
    engine::Vec3 m_Forces{0};  // N
    engine::Vec3 startPosition{0}, startEulerAngles{0};
    float Velocita = 0;  // m/s along the nose, measured from the motion
    float CoefficienteAerodinamica = 0;
    engine::Vec3 lastPosition{0};  // zero: none yet
    float StallSpeed = 80;         // m/s
    float AltTang = 10000;         // m, height of full engine power
    float MaxPower = 196000;       // N
    eGearState LandingGearState = eGearState::UP;
    eAereoState Stato = eAereoState::INVOLO;
    float MaxSpeed = 600;      // m/s
    float StartSpeed = 200;    // m/s
    float StartPotenza = 0.7f;
    bool Turbolence = false;

    static constexpr float kGravity = 9.81f;
    static constexpr float kAirFriction = 1700;  // N·m/s: the drag that grows as the aircraft slows

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Starts (or restarts) the flight from the start pose.
    void Play();
    // Freezes the aircraft.
    void Stop();

    // The stages of a step, in order.
    virtual void SetInputs();
    virtual void CalculateRollAndPitchAngles();
    virtual void CalculateSpeedFactors();
    virtual void ControlThrottle();
    virtual void CalculateDrag();
    virtual void CalculateLinearForces();
    virtual void CaluclateAerodynamicEffect();
    virtual void CalculateTorque();

    // The share of full thrust the engine gives at a height: 0.8 at sea level, all of it at
    // AltTang, nothing 6000 m above that.
    float PowerFactor(float height) const;
    // The body's linear drag at a forward speed: m_OriginalDrag at rest, none from 1.3 × stall.
    float LinearDrag(float speed) const;

private:
    void PlaceCentreOfMass();
    void MeasureSpeed();
};
