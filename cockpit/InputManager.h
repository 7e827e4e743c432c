// The flight input hub of the level scene: the player's commands (throttle, rudder, nozzles, flaps,
// tilt) and the cockpit commands it relays to the level and the vehicle.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/eGearState.h"

class InputManager : public engine::Behaviour {
public:
    // Set when the hub is created.
    static engine::Ref<InputManager> ActiveInputManager;

    float OffsetPitch = -55;  // neutral device tilt, degrees
    float Potenza = 0;        // throttle command
    float Rudder = 0;         // -1 .. 1
    float Vertical = 0;       // nozzle command, degrees 0 .. 90
    engine::Vec3 PitchYaw{0};  // tilt, degrees, scaled by the sensitivity
    float YawNoSens = 0;
    float Flaps = 0;                       // flap command, degrees
    eGearState Carrello = eGearState::UP;  // gear command state

    void Awake() override;

    // Resets the command state at level start.
    void InitializeInputGUI(eGearState StartCarrello, float StartPotenza);
    // In easy control mode the throttle also works the air brake.
    void setPotenza(float value);
    void setFlaps(float value);
    void setVertical(float value);
    // The gear of the active vehicle; in easy control mode the flaps follow (40 down, 0 up).
    void AnimLandingGearDown();
    void AnimLandingGearUp();
    // Fires the catapult when the vehicle stands ready on it.
    void SetLancio();
    // The helicopter's action (bucket, store); no other vehicle has one.
    void SetAction();
    // Moors or casts off the active vehicle.
    void SetDock();
    void SetPaused();
    void SetResumed();
    // Resets the chase camera and the touch look; the argument is not looked at.
    void ResetView(bool extend);
};
