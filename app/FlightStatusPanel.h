// A small panel in the window's free flight: the vehicle, its speed in knots and its altitude in
// feet, refreshed a few times a second.
#pragma once

#include <string>

namespace app {

class FreeFlight;

// Adds the panel to the flight's runtime; the flight must outlive its runtime's objects.
void AddFlightStatusPanel(FreeFlight& flight, const std::string& vehicle);

}  // namespace app
