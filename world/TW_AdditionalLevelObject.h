// A level's extra object at an airport: a template placed relative to one end of a runway,
// either with the airport's tile or, when permanent, once for the whole scene.
#pragma once

#include <string>

#include "engine/Math.h"

class TW_AdditionalLevelObject {
public:
    std::string ident;         // the airport
    bool reverse = false;      // false: the aid of even runwayOrder; true: the odd one
    int runway = 0;            // runwayIndex of the aid
    engine::Vec3 localPosition{0};
    engine::Vec3 localEuler{0};  // degrees
    std::string resourcePath;    // the template to create
    bool noAntiZFighting = false;  // moved up to the aid's grandparent, keeping its pose
    bool isPermanentElement = false;
    std::string id;  // empty: none; the object's name, and how a permanent one is recognised

    TW_AdditionalLevelObject() = default;
    TW_AdditionalLevelObject(std::string ident, bool reverse, const engine::Vec3& position, const engine::Vec3& angle,
                             std::string pathName, bool noAntiZFighting = false, int runway = 0,
                             bool isPermanentElement = false, std::string id = "");

    void Init(std::string ident, bool reverse, const engine::Vec3& position, const engine::Vec3& angle,
              std::string pathName, bool noAntiZFighting, int runway, bool isPermanentElement, std::string id);
};
