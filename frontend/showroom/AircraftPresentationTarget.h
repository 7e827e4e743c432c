// One feature of a showroom model: a mark on a part that opens the feature panel, the camera
// point it is seen from and the animation it plays. Its mark (the first child) faces the camera,
// spins and pulses.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class AircraftPresentationEvent;

namespace engine {
class MeshRenderer;
}

class AircraftPresentationTarget : public engine::Behaviour {
public:
    static constexpr float kSpinRate = 100;  // degrees per second
    static constexpr float kPulseRate = 8;   // radians per second

    std::string name;            // shown on its button and the panel's title
    std::string DescriptionKey;  // localisation key of the panel's text
    float CameraDistance = 5;    // m in front of the mark
    engine::Ref<AircraftPresentationEvent> eventTarget;
    engine::Vec3 targetPos{0};  // where the camera looks at the feature from
    engine::Ref<engine::SceneObject> aim;
    engine::Ref<engine::MeshRenderer> aimSprite;

    void Awake() override;
    void Update() override;

    // The mark's brightness and opacity at game time t: 0.6 to 1.
    static float Pulse(double t);
};
