// The body's trigger colliders: keep the set of landing zones the vehicle is in, choose the one
// that governs the landing rules, and turn any other trigger contact into a crash.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class Aircraft;
class AircraftBase;

class Collisione : public engine::Behaviour {
public:
    // Object names that are no obstacles. A contact is ignored when this text contains the
    // other collider's name: a part of a listed name matches too, and so does an empty name.
    std::string IgnoreColliders;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The zone that governs: hangar road, then runway, then road or deck (the last visited);
    // the sea and outer-road zones never govern.
    static void ChooseZone(AircraftBase& vehicle);

private:
    bool Ignored(const engine::Collider& other, const AircraftBase* vehicle) const;
    engine::Ref<Aircraft> vehicle_;  // the vehicle this trigger belongs to, once found
};
