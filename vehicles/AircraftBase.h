// Base of every player vehicle: the airframe state the level, the instruments and the steps read,
// and the virtual airframe operations.
#pragma once

#include <vector>

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

namespace engine {
class SceneObject;
}

class AircraftBase : public ReplayObject {
public:
    // Tuning set by the vehicle's template.
    float CameraDistance = 10;  // chase camera distance, m
    float CameraHeight = 4;     // chase camera height, m
    int InitialMaxSpeed = 500;  // upper bound of the level's random start speed, m/s
    bool HasRetractableGear = true;

    // State.
    eGearState LandingGearState = eGearState::UP;
    float InitialFuel = 10000;  // kg
    float FuelLeft = 10000;     // kg
    float Vertical = 0;         // thrust vectoring, degrees
    float Flaps = 0;            // degrees
    float Altitude = 0;         // height above ground or sea, m
    eAereoState Stato = eAereoState::INVOLO;
    engine::Vec3 Velocity{0};  // m/s
    float Velocita = 0;        // forward speed, m/s
    float AirBrake = 0;        // 0..1
    float Potenza = 0;         // throttle applied
    engine::Vec3 lastPosition{0};
    engine::Ref<engine::SceneObject> goCarrier, goCarrierShip;
    std::vector<engine::Ref<engine::SceneObject>> goRefuels;  // refuelling probe parts

    // End of play (win or game over). Overrides call it first.
    virtual void End();
    // Applies a throttle value: none after a crash or without fuel.
    virtual void SetPotenza(float Value);
    // Flap angle in degrees.
    virtual void SetFlaps(float Value);
    // Called by the level after each camera-view switch.
    virtual void SetView(int view) {}

    // The carrier object and its moving ship, the child "CAR".
    void SetActiveCarrier(engine::SceneObject* Carrier);
    bool Crashed() const { return Stato == eAereoState::ESPLOSO || Stato == eAereoState::COLLISIONETERRA; }
};
