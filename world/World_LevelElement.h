// A level element record of the world files: the same fields and forms as an extra object.
#pragma once

#include "world/TW_AdditionalLevelObject.h"

struct World_LevelElement : TW_AdditionalLevelObject {
    using TW_AdditionalLevelObject::TW_AdditionalLevelObject;
};
