// An airport record of the world files, with its runways and buildings.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "world/World_building.h"
#include "world/World_runway.h"

struct World_airport {
    int id = 0;
    std::string Ident, Name;
    float Latitude = 0, Longitude = 0;
    std::string Continent, Country, City;
    std::string BaseType = "0";
    float Heading = 0;
    engine::Vec3 Offset{0};
    std::vector<World_runway> Runways;
    std::vector<World_building> Buildings;
};
