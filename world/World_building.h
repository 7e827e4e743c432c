// A building record of the world files: a model placed at an offset from its airport.
#pragma once

#include <string>

#include "engine/Math.h"

struct World_building {
    std::string Name;
    engine::Vec3 Offset{0};
    float Heading = 0;
};
