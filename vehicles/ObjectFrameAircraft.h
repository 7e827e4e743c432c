// The replay record of a player vehicle: the pose of ObjectFrame plus the airframe state that
// playback shows again (state, controls, throttle, gear, hook, probe, wings, flaps, mooring).
#pragma once

#include "core/ObjectFrame.h"
#include "engine/Math.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

class ObjectFrameAircraft : public ObjectFrame {
public:
    eAereoState StatoAereo = eAereoState::INVOLO;
    float AsseH = 0;
    float AsseV = 0;
    float Potenza = 0;  // the input hub's throttle command, not the applied value
    float Airbrake = 0;
    float Altitude = 0;
    engine::Vec3 CameraGroupPosition{0};     // kept for the camera rig's writer
    engine::Vec3 CameraGroupEulerAngles{0};  // kept for the camera rig's writer
    float Vertical = 0;
    bool HookVisible = false;
    bool RefuelVisible = false;
    bool Smoke = false;
    eGearState GearState = eGearState::UP;
    bool Agganciato = false;
    float EnginesAngle = 0;
    float WingsAngle = 0;
    float Flaps = 0;
    bool Docked = false;
};
