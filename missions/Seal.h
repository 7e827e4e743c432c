// A soldier that walks for a moment and then stands, riding on whatever it touched (a deck, a
// boat), never on a round or a rope.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animation;
class Collider;
struct Collision;
}  // namespace engine

class Seal : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> SoldierAnimation;  // clip "stand"
    float timeLeft = 2;                               // s of walking left

    static constexpr float kWalkSpeed = 4;  // m/s

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { Touched(other); }
    void OnCollisionEnter(const engine::Collision& c) override;

private:
    void Touched(engine::Collider& other);
};
