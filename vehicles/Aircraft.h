// The player vehicle class the level creates: the fixed physics step (air brake, throttle, fuel,
// mass, gear timer, height ray, the update of the vehicle state, derived motion), the jet's force
// steps, the stall warning, the heading autopilot and the vehicle's replay frames.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/AircraftBase.h"
#include "vehicles/ControlCurve.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class Carrier;

class Aircraft : public AircraftBase {
public:
    // ---- Fields, in declaration order ----
    engine::Vec3 IphoneAccFiltered{0};  // last tilt sample from the input hub
    engine::Vec3 acceleration{0};       // lightly smoothed acceleration, m/s²
    engine::Vec3 wind{0};               // wind velocity at altitude, m/s; set by the level
    engine::Vec3 windTo{0};             // wind for the present height
    engine::Vec3 windCurrent{0};        // wind drift applied
    engine::Vec3 accelChangeVel{0};     // rate state of the smoothing of Accel
    bool useGravity = true;             // the body's gravity flag saved while the autopilot holds it off
    float timeToActivateSkid = 3;
    bool skidArmed = false;
    float m_RollSensitivity = 0.2f;
    float m_PitchSensitivity = 0.5f;
    float m_MaxClimbAngle = 45;  // degrees
    float m_MaxRollAngle = 45;   // degrees
    float m_SpeedEffect = 0.01f;
    float m_HeadingAutoPilot = 0;     // degrees
    float m_AltitudeAutoPilot = 1000;  // world height, m
    float m_RollEffect = 1;
    float m_PitchEffect = 1;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3;
    float m_WheelsBrakesEffect = 15000;
    float m_GearDrag = 3;
    float m_DragIncreaseFactor = 0.001f;
    float m_GroundDragFactor = 5;
    engine::Vec3 drag{40, 20, 1};  // along the vehicle's right, up and forward axes
    ControlCurve ControlResponseCurve;
    float RollInput = 0, PitchInput = 0;
    float YawInput = 0, ThrottleInput = 0;
    float RollAngle = 0, PitchAngle = 0;  // radians
    float ForwardSpeedFromStallFactor = 0;
    float ForwardSpeedFromZeroFactor = 0;
    float SpeedFromZeroFactor = 0;
    float EnginePower = 0;  // N
    float AirBrakes = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float m_OriginalDrag = 0.02f, m_OriginalAngularDrag = 0.05f;
    float m_BankedTurnAmount = 0;
    engine::Vec3 m_Forces{0};
    float CarrierCatapultAccel = 15;
    int CarrierCatapult = 0;
    engine::Vec3 lastOnCarrierLocalPos{0};
    float lancioTime = 0;
    float velocitaLancio = 0;
    float localDeltaTime = 0, lastTime = 0;

    static constexpr float kGravity = 9.81f;
    static constexpr float kMaxLoadFactor = 20;       // g beyond which the reading is taken for a jump
    static constexpr float kMinReplayInterval = 0.005f;  // s: the shortest real time a replay frame counts
    static constexpr float kAutoHookDistance = 6000;     // m from the carrier
    static constexpr float kAutoHookAngle = 50;          // degrees off the guidance heading
    static constexpr float kAfloatStillSpeed = 1;        // m/s under which a vehicle afloat has landed on water

    // ---- Virtual operations, in slot order ----
    void Start() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void Update() override {}
    void FixedUpdate() override;
    virtual void SetAutoPilot(bool Enabled);
    virtual void UpdateAutoPilot();
    virtual void SetInputs();
    virtual void CalculateRollAndPitchAngles();
    virtual void AutoLevel();
    virtual void CalculateSpeedFactors();
    virtual void ControlThrottle();
    virtual void CalculateDrag();
    virtual void CalculateLinearForces();
    virtual void CaluclateAerodynamicEffect();
    virtual void CalculateTorque();
    virtual void CalculateWindDerive();
    virtual void CheckStall();
    // Deck and arresting wire, landing rules, touchdowns, catapult: their own features.
    virtual void UpdatePonte();
    virtual void AgganciatoCavo(int wireNumber);
    // The landing rules for a touched surface (vehicles/AircraftContacts.cpp).
    virtual void Atterraggio(engine::Collider* collider);
    virtual void UpdateAtterraggio();
    virtual void UpdateAppontaggio();
    virtual void UpdateAmmaraggio();
    // A vehicle in flight that reaches the sea's surface meets the water rules there and then,
    // whether or not a sea object or a sea floor is below it.
    void MeetSea();
    virtual void SetLancioPronto(int catapultIndex);
    virtual void SetLancioProntoTaxi();
    virtual void Dock() {}

    // ---- Other operations ----
    // Moves the vehicle and its last position together, so the jump gives no speed.
    void SetPosition(const engine::Vec3& Position);
    // Refuels on a stop unless the tank is more than 90 % full.
    void Reload();
    // Touchdown skid sound: forced, or at speed when armed.
    void PlaySkid(bool force);
    void UpdateVolo();
    void UpdateEsploso();
    void UpdateRefueling();
    void UpdateTerra();
    void UpdateDecollo();
    void CalculateWheels();
    // The catapult launch from the spot the vehicle waits on, and its stroke.
    void Lancio();
    void UpdateLancio();
    // The level's carrier component and its body's velocity (zero without a carrier).
    Carrier* ActiveCarrierComponent() const;
    engine::Vec3 CarrierVelocity() const;

    // The thrust factor of the altitude law (0.8 at the ground, 1 at AltTang, falling above).
    float ThrustAltitudeFactor() const;
    // The load factor the acceleration in the vehicle's own axes gives, 0 beyond the guard.
    static float LoadFactor(float verticalAcceleration);

protected:
    // The drag step with extra drag along the nose added to the gear, brake and ground terms.
    void ApplyDrag(float extraNoseDrag);
    // The aerodynamic step, turning toward the flight path by this share of the effect per second.
    void TurnIntoAirflow(float slerpFactor);
    void RunForceSteps(bool inFlight);
    void CastHeightRay();
    void AfterburnerFlicker();
    void DispatchPlaying();
    void AfterLevelEnded();
    void SplashAndWreck(const engine::Vec3& velocity);
    void UpdateDerivedMotion(float dt);
    // The load factor from the change of Velocity (the replay derives it too).
    void UpdateAcceleration(const engine::Vec3& oldVelocity, float dt);
    void StopAlarm();
    // The autopilot gave up: the in-level page, if it is open in its map mode, leaves it.
    void CloseInLevelMap();

public:
    // Whether the automatic tail hook would come down now (carrier approach on its landing aid).
    bool CarrierLandingAhead() const;
};
