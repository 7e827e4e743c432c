// A catapult of the carrier: where on the ship a launch starts, its heading and its push.
#pragma once

#include "engine/Math.h"

struct CarrierCatapult {
    engine::Vec3 CatapultPosition{0};  // launch spot in the ship's frame
    float CatapultAngle = 0;           // launch heading relative to the ship, degrees
    float CatapultAccel = 15;          // m/s² along the stroke
};
