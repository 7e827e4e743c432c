// A projector: a texture cast orthographically along the object's forward axis onto the objects
// below it (a vehicle's shadow from an on-demand camera's target, or a soft blob).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;

class Projector : public Behaviour {
public:
    float orthographicSize = 5;  // half height of the projected square, m
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    // Objects on these layers receive nothing.
    uint32_t ignoreLayers = 0;
    // The picture cast: a target's alpha darkens; without one a round blob does.
    RenderTexture* texture = nullptr;
    float strength = 0.6f;  // darkening where the picture is opaque, 0..1

    // World to projector clip space (x, y in -1..1 cover the square, z in -1..1 its depth).
    Mat4 projectionMatrix() const;
    bool Receives(int layer) const { return layer < 0 || layer > 31 || !(ignoreLayers & (1u << layer)); }
};

}  // namespace engine
