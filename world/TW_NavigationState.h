// The guidance values of the current navigation target that instruments and the vehicle
// read: a plain record, copied by value, published by the navigation manager.
#pragma once

#include <string>

#include "engine/Math.h"

class TW_NavigationState {
public:
    bool IsAirport = false;       // the target is an airport (a waypoint of type "X")
    bool isILSAvailable = false;  // the target tag has a selected landing aid
    // Deviations: -1..1 with the precise calculator, degrees with the simple guidance,
    // 0 for waypoints.
    float VAngle = 0;
    float HAngle = 0;
    engine::Vec3 Orientation{0};  // Euler angles of the tag or of the selected aid, degrees
    engine::Vec3 Position{0};     // scene position of the target, m
    std::string Ident;
    std::string Description;
    float Distance = 0;  // vehicle to target, m
    float Heading = 0;   // bearing from the vehicle to the target, degrees
    bool isInRange = false;
    bool isTo = false;
    float targetAltitude = 0;  // m, smoothed
    float targetSpeed = 0;     // m/s
    bool isAlignedForLanding = false;

    // Forgets the target but keeps the landing fields (aid flags, needles' targets) as they
    // were: waypoints and "no target" publish nothing about landing aids.
    void ClearTarget();

    // Diagnostics only (speed in knots, altitude in feet).
    std::string ToString() const;
};
