// The boom of a vehicle passing the speed of sound, on an object with its own audio source.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
}
class AircraftBase;

class SonicBoom : public engine::Behaviour {
public:
    static constexpr float kBoomSpeed = 330;   // m/s: the boom plays above this
    static constexpr float kRearmSpeed = 320;  // m/s: and is armed again only below this
    static constexpr float kQuietStart = 5;    // s after the level loads without any boom

    bool Match1 = true;  // latched: starts so, the vehicle must first be seen below kRearmSpeed
    engine::Ref<engine::AudioSource> sonicBoom;

    void Start() override;
    void FixedUpdate() override;

    // The latch shared with the vehicle's own boom source: true when the boom is to play now.
    static bool Latch(bool& match, const AircraftBase& vehicle);
};
