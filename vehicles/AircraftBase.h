// Base of every player vehicle: the airframe state the level, the instruments and the steps read,
// the tuning its template sets, the moving parts of its model and the virtual airframe operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

namespace engine {
class BoxCollider;
class Collider;
class ParticleSystem;
class Rigidbody;
class SceneObject;
}  // namespace engine

class AircraftAudio;
class EnginesManager;

class AircraftBase : public ReplayObject {
public:
    using GoRef = engine::Ref<engine::SceneObject>;
    using GoList = std::vector<GoRef>;

    // ---- Fields, in declaration order ----
    bool ForceInputMobile = false;  // at the first frame, force the tilt/touch input mode
    bool ControlsDisabled = false;  // stick input ignored (refuelling, scripted sequences)
    bool AileronRudder = true;      // combined elevons on the tail instead of wing ailerons
    float StartVerticalOffset = 0;  // height above the start marker for the take-off step, m
    eGearState LandingGearState = eGearState::UP;
    eGearState WingsState = eGearState::UP;
    float AltitudeUpdateInterval = 0.2f;  // period of the height-above-ground ray, s
    float EmptyWeight = 14500;            // kg
    float MaxPower = 0;                   // engine force at full throttle, N
    float MaxSpeed = 0;                   // top speed of the helicopter and vectored-thrust models, m/s
    float StallSpeed = 75;                // m/s; every speed factor of the flight model scales with it
    float CameraDistance = 10;            // chase camera distance, m
    float CameraHeight = 4;               // chase camera height, m
    float StableFlight = 500;             // cruise speed the landing guidance suggests far out
    float AltTang = 10000;                // altitude of the engine-power knee, m
    float BurnsLenght = 1.6f;             // base length of the afterburner flames
    float MaxLandingSpeed = 200;          // runway or street touchdown, m/s
    float MaxTaxiSpeed = 100;             // taxiways and hangar roads, m/s
    float MaxCarrierLandingSpeed = 160;   // deck touchdown, m/s
    float MaxWaterLandingSpeed = 50;      // water touchdown, m/s
    float MaxVerticalLandingSpeed = 20;   // sink rate for any touchdown, m/s
    float InitialFuel = 10000;            // kg; replaced at creation by the play item's fuel
    float FuelBurnFactor = 30;            // kg a second at full throttle
    int InitialMaxSpeed = 500;            // upper bound of the level's random start speed
    engine::Vec3 RefuelOffset{0};         // held offset behind a tanker, in the tanker's axes
    bool ExponentialThrottle = false;     // the cockpit's throttle slider is exponential
    float Vertical = 0;                   // vectored thrust, degrees; 0 is conventional flight
    GoRef Wire;                           // hook point where a caught wire is drawn
    float AngleHook = 50;                 // hook deflection when lowered, degrees
    engine::MaterialPtr MainMaterial;
    GoRef CenterOfMass;
    float CoefficienteAerodinamica = 3;  // scale of the aerodynamic drag vector
    // Landing zones ("over_" colliders) the vehicle is inside, in the order entered.
    std::vector<engine::Ref<engine::Collider>> AircraftOverList;
    engine::Ref<engine::Collider> AircraftOver;
    float FuelLeft = 10000;  // kg
    bool AutoPilot = false;
    std::string AtterratoIn;  // object of the last runway or road touchdown
    float Flaps = 0;          // degrees
    int WireNumber = 0;
    float Altitude = 0;  // height above ground or sea, m
    eAereoState Stato = eAereoState::INVOLO;
    engine::Vec3 Velocity{0};  // from the change of position per step, m/s
    engine::Vec3 Accel{0};     // smoothed acceleration, m/s²
    float Velocita = 0;        // forward speed along the nose, m/s
    float AirBrake = 0;        // 0..1
    int wheelTouches = 0;
    float AsseH = 0, AsseV = 0;  // roll and pitch stick, -1..1
    float WingsAngle = 0;        // degrees
    bool Stallo = false;         // stall warning
    bool Agganciato = false;     // held by an arresting wire
    float Potenza = 0;           // throttle applied
    bool Docked = false;
    engine::Vec3 lastPosition{0};  // position at the end of the previous physics step
    float g = 0;                   // vertical load factor, g
    float wheelTouchesTimeLeft = 0.3f;
    float altitudeTimeLeft = 0;
    float aileronLeftAngle = 0, aileronRightAngle = 0;
    bool hookEnabled = false;
    float timeGearLeft = 5;
    float timeStopLeft = 1.7f;
    GoRef goCarrier, goCarrierShip;
    bool HasRetractableGear = true;
    bool NoLoop = true;  // the challenge levels keep the vehicle from looping
    GoRef goWheelFront, goWheelLeft, goWheelRight;
    GoList goWheelAux;
    engine::Ref<engine::WheelCollider> wheelFront, wheelLeft, wheelRight;
    engine::JointSpring wheelFrontSpring, wheelLeftSpring, wheelRightSpring;
    engine::Ref<engine::ParticleSystem> SmokeSystem;
    GoRef goModel, goModelDestroyed;
    GoList goExternalTanks;
    GoList goEngines;
    GoRef goBurnSx, goBurnDx;
    GoRef goAileronLeft, goAileronRight;
    GoRef goRudder, goRudderb;
    GoRef goRudderV, goRudderVb;
    GoList goSpoilersx, goSpoilersxm, goSpoilersy, goSpoilersym;
    GoRef goHook;
    GoList goRefuels;
    GoList goFlaps, goSlats;
    GoRef goWingSx, goWingDx;
    GoRef goWheelMeshFront;
    engine::Ref<AircraftAudio> aircraftAudio;
    GoRef goExplosion, goSplash, goSmokeLaunch;
    GoList goLandingMeshesOn, goLandingMeshesOff;
    GoList goGroundCollision;
    engine::Ref<EnginesManager> goEngineManager;
    float lastAirBrakeAngle = kAirBrakeNeverSet;
    bool refuelEnabled = false;
    bool smoke = false;
    int previousCameraView = 0;

    static constexpr float kAirBrakeNeverSet = 99999;
    static constexpr float kGearTransitionTime = 5;   // s
    static constexpr float kShownSuspension = 0.4f;   // suspension distance of a lowered wheel, m
    static constexpr float kOceanDrop = 6;            // m the sea is lowered under a wreck

    // ---- Virtual operations, in slot order ----
    void Start() override;  // first-frame hook
    // Sets the control-surface deflections from AsseH, AsseV and the rudder command.
    virtual void SetTail();
    void Awake() override;  // creation hook
    // End of play: the body becomes kinematic and sleeps; the launch steam stops. Overrides call it first.
    virtual void End();
    virtual void HideLandingGears();
    virtual void ShowLandingGears();
    // Ground collision without explosion.
    virtual void CollisioneTerra();
    // Crash and explosion against the named object.
    virtual void Collisione(const std::string& colliderName);
    // Applies a throttle value: none after a crash or without fuel.
    virtual void SetPotenza(float Value);
    // Flap angle in degrees; the flap sound runs between the detents.
    virtual void SetFlaps(float Value);
    virtual void SetWings(float Value);
    virtual void SetLandingGearDown();
    virtual void SetLandingGearUp();
    virtual void AnimWingsDown() { WingsState = eGearState::DOWN; }
    virtual void AnimWingsUp() { WingsState = eGearState::UP; }
    virtual bool HookEnabled() const { return hookEnabled; }
    virtual void SetHookEnabled(bool value);
    virtual bool RefuelEnabled() const { return refuelEnabled; }
    virtual void SetRefuelEnabled(bool value);
    virtual bool Smoke() const { return smoke; }
    virtual void SetSmoke(bool value);
    virtual void PrepareRefueling(bool enabled) { SetRefuelEnabled(enabled); }
    // Locks the vehicle behind a tanker at its pose and speed.
    virtual void StartRefueling(const engine::Vec3& ServerPosition, const engine::Vec3& ServerEulerAngles,
                                float ServerSpeed, bool Refuel);
    // Releases it with a full fuel load.
    virtual void StopRefueling();
    // Called by the level after each camera-view switch.
    virtual void SetView(int view) {}
    // The vehicle fades its engine sound itself (the sail training ship, with its orders); the
    // vehicle audio then leaves the engine's volume alone.
    virtual bool SetsEngineVolume() const { return false; }

    // ---- Other operations ----
    // Moves the air-brake panels toward the commanded angle.
    void SetAirbrake();
    // The carrier object and its moving ship, the direct child "CAR".
    void SetActiveCarrier(engine::SceneObject* Carrier);
    void GearDown() { LandingGearState = eGearState::DOWN; }
    void GearUp();
    // The world was shifted by delta (floating origin): the vehicle's own memory of where it was
    // moves with it, so the shift never shows as speed.
    virtual void ShiftOrigin(const engine::Vec3& delta) { lastPosition += delta; }

    bool Crashed() const { return Stato == eAereoState::ESPLOSO || Stato == eAereoState::COLLISIONETERRA; }
    // The vehicle's body (null until the first frame of Aircraft, or without one).
    engine::Rigidbody* Body() const;

    // The flap detents; the flap sound stops on them.
    static bool IsFlapDetent(float value);

protected:
    // Shows or hides both afterburners and the engines' glow (crash states).
    void ShowEngines(bool visible);
    // Removes the fixed joint that ties a wreck to the carrier, if any.
    void RemoveJoints();
    // Common start of both crash kinds: joint, sounds, stall flag.
    void BeginCrash(bool explosion);
    void RefreshFuelGauges();
    // The camera view handling of the refuelling lock (the level may be absent in tests).
    void EnterRefuelView();
    void LeaveRefuelView();
    void ToggleChaseOrbit();
    // A crash into the sea lowers the sea's collider so the wreck sinks; the replay puts it back.
    void SwitchLandingLights(bool on);
    void LowerOcean();
    void RestoreOcean();

private:
    engine::Ref<engine::Rigidbody> m_Body;
    engine::Ref<engine::BoxCollider> loweredOcean_;
    bool oceanLowered_ = false;
    // Each wheel's radius as the template made it, restored when the gear comes down.
    float wheelFrontRadius_ = 0, wheelLeftRadius_ = 0, wheelRightRadius_ = 0;
    std::vector<float> wheelAuxRadius_;
};
