// A runway record of the world files.
#pragma once

#include <string>

#include "engine/Math.h"

struct World_runway {
    std::string Name;
    std::string HEIdent, LEIdent;  // the two ends' designators
    float Lenght = 0;
    float Heading = 0;
    engine::Vec3 Offset{0};
    bool Platform = false;
    std::string Type = "1";
};
