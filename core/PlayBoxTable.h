// The fixed table of every play item, in the order the menus list them.
#pragma once

#include <memory>
#include <vector>

#include "core/PlayBox.h"

class PlayBoxTable {
public:
    // The 38 scenario items and the 18 exercises, each with its record loaded.
    static std::vector<std::shared_ptr<PlayBox>> Create();
};

