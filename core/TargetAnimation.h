// The animated three-dimensional marker some targets carry: two scrolling, pulsing textures and a
// size that grows with the distance to the player's vehicle, so it stays visible from afar.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TargetAnimation : public engine::Behaviour {
public:
    float rotateVelocity = 0.4f;  // texture offset units per second
    float scaleVelocity = 0.2f;   // radians per second of the texture pulse
    float scaleAmount = 0.1f;
    engine::Vec3 ScaleBase{3, 0, 3};
    engine::Vec3 ScaleIncrease{17, 50, 17};
    float stopZoomDistance = 200;  // m
    float maxDistance = 6000;      // m
    engine::Ref<engine::SceneObject> drawing;  // the model: first child, with two materials

    // The size factor for a distance to the vehicle: 0.001 close up, 1 at full distance.
    float ScaleFactor(float distance) const;

    void Awake() override;
    void Update() override;
};
