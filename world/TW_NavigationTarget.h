// A target to select later: a tag name with a landing-aid index, or a world waypoint.
#pragma once

#include <memory>
#include <string>

#include "world/TW_Waypoint.h"

class TW_NavigationTarget {
public:
    std::string uid;
    std::string Ident;
    int ILSIndex = 0;
    std::shared_ptr<TW_Waypoint> Waypoint;  // null for a tag target

    TW_NavigationTarget() = default;
    TW_NavigationTarget(std::string ident, int ilsIndex) : uid(ident), Ident(std::move(ident)), ILSIndex(ilsIndex) {}
    explicit TW_NavigationTarget(std::shared_ptr<TW_Waypoint> waypoint);
};
