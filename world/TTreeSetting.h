// A brush of the tree painting tool: size, tint and density of the trees it paints.
#pragma once

#include "engine/Color.h"

struct TTreeSetting {
    float size = 1;
    engine::Color color{1, 1, 1, 1};
    float density = 1;
};
