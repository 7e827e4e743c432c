// A landmark building of the world: the resource template to place and its position.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/TW_Coordinate.h"

class TW_Building : public TW_Coordinate {
public:
    std::string ResourceName;

    // "[TW_Building] name latitude longitude".
    std::string ToString() const override;

    // One line of "tworld/data/buildings": resource;latitude;longitude. Nullopt, with a
    // warning, for a short line or a bad number.
    static std::optional<TW_Building> Parse(std::string_view value);
};
