// A light: kind, colour, intensity, range, shadows and the flare drawn over its source.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    uint32_t cullingMask = 0xFFFFFFFFu;
    std::string flare;  // name of the flare picture drawn where the light is seen; empty for none
};

}  // namespace engine
