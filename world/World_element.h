// A scenery element record of the world files: a template at a geographic point.
#pragma once

#include <string>

struct World_element {
    std::string Id, ResourceName, Description;
    float Latitude = 0, Longitude = 0;
    float heading = 0;
};
