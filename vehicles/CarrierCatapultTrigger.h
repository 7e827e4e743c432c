// A catapult's spot on the deck: armed while the parked vehicle may use it, it puts the vehicle on
// its catapult when the vehicle's nose trigger rolls onto it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class CarrierCatapultTrigger : public engine::Behaviour {
public:
    int CarrierCatapultIndex = 0;
    engine::Ref<engine::SceneObject> Indicator;  // the spot marker shown while armed
    bool armed = true;

    static constexpr float kMaxArmingSpeed = 25;  // m/s of the parked vehicle's body

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Whether the level's vehicle may use the spot now.
    static bool Usable();
};
