// The flight input hub of the level scene: the tilt read into stick commands, the cockpit command
// values the controls, keys and controllers produce, and the one-shot commands it relays to the
// level, the vehicle, the navigation and the camera rigs.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

namespace engine {
class SceneObject;
}
class Aircraft;

class InputManager : public engine::Behaviour {
public:
    // The hub of the current level scene; set when the hub is created.
    static engine::Ref<InputManager> ActiveInputManager;

    float Pitch = 0;            // calibrated pitch command, scaled by the sensitivity
    float Yaw = 0;              // sideways tilt command (the vehicle rolls with it)
    engine::Vec3 PitchYaw{0};   // (Pitch, 0, Yaw): the vehicle's stick input
    float YawNoSens = 0;        // raw sideways tilt within -89..89, for nose-wheel steering
    float OffsetPitch = -30;    // neutral pitch; the level loads the calibrated one
    bool VREnabled = false;     // no accelerometer and no neutral offset
    bool flapSetting = false;   // a gradual flap movement is under way
    float flapTo = 0;           // its target, degrees
    float RealPitch = 0;        // raw device pitch, degrees
    float RealYaw = 0;          // raw device sideways tilt, degrees
    bool Smoke = false;
    float Potenza = 0;          // throttle: 0..1, ships -1..1 (astern below 0)
    float Vertical = 0;         // nozzle angle, degrees 0..90
    float Airbrake = 0;         // 0..1
    float Flaps = 0;            // degrees
    float Rudder = 0;           // -1 left .. 1 right
    eAereoState StatoAereo = eAereoState::INVOLO;
    eGearState StatoLandingGear = eGearState::UP;
    eGearState StatoWings = eGearState::UP;
    engine::Vec2 PanAngle{0};   // last camera pan, each component -1..1
    float Zoom = 0;             // last camera zoom
    // The vehicle the commands reach when no level is running (the window's free flight); a
    // running level's own vehicle always comes first.
    engine::Ref<Aircraft> FreeFlightVehicle;
    // Without a level, the object that answers the camera commands by name ("SetPanAngle",
    // "SetZoom", "ResetView", "NextCameraView"): the window's free flight and its views.
    engine::Ref<engine::SceneObject> FreeFlightViews;

    void Awake() override;
    void FixedUpdate() override;

    void setPotenza(float value);
    void setAirbrake(float value);
    void setVertical(float value);
    void setFlaps(float value);
    void setRudder(float value) { Rudder = value; }
    void setSmoke(bool value);
    void setStatoAereo(eAereoState s) { StatoAereo = s; }
    void setStatoLandingGear(eGearState s) { StatoLandingGear = s; }
    void setStatoWings(eGearState s) { StatoWings = s; }
    void setRealPitch(float v) { RealPitch = v; }
    void setRealYaw(float v) { RealYaw = v; }
    // Moves the flaps to the angle a fraction of the gap per physics step.
    void SetFlapTo(float FlapTo);

    // The gear; in Easy mode the flaps follow gradually (40 down, 0 up).
    void AnimLandingGearDown();
    void AnimLandingGearUp();
    void AnimWingsDown();
    void AnimWingsUp();
    void SetDock();
    // The light helicopter's action (bucket, store); no other vehicle has one.
    void SetAction();
    // Fires the catapult when the vehicle stands ready on it, and shakes the view.
    void SetLancio();
    void NextRadarTarget();
    void setPanAngle(engine::Vec2 value);
    void setZoom(float value);
    // Every look-around back to neutral; the argument is not looked at.
    void ResetView(bool extend);
    void SetPaused();
    void SetResumed();
    void SetClientResumed();
    void SetViewBase();
    void SetViewChanged();
    // The device's pitch now becomes level flight, and is stored.
    void SetCalibration();
    // Resets the commands for a new flight.
    void InitializeInputGUI(eGearState StartCarrello, float StartPotenza);
    // The first active object of the container's hierarchy (itself included) of that name.
    static engine::SceneObject* FindGO(engine::SceneObject* Container, const std::string& Name);

    // Reads the accelerometer into the tilt commands.
    void CalculateControllerPosition();

    static constexpr float kRadToDeg = 57.29578f;
};
