// The body's trigger colliders: keep the set of landing zones the vehicle is in, choose the one
// that governs the landing rules, and turn any other trigger contact into a crash.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Aircraft;
class AircraftBase;
namespace engine {
class SceneObject;
}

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

    // The fuselage trigger "FuseCollider" under the vehicle's root that gates and flying frames
    // answer, of the fuselage's size. Tagged as a course marker, so that no contact trigger (its
    // own or another vehicle's) takes it for an obstacle.
    static void AddFuseCollider(engine::SceneObject& root, const engine::Vec3& size, const engine::Vec3& centre);

private:
    bool Ignored(const engine::Collider& other, const AircraftBase* vehicle) const;
    engine::Ref<Aircraft> vehicle_;  // the vehicle this trigger belongs to, once found
};
