// The maps of the window's free flight: the in-flight map the map key opens and closes (a click
// on an airport or point steers the guidance there) and the head-up mini map.
#pragma once

namespace app {

class FreeFlight;

// Opens the map at once when asked (for screenshots).
void AddFlightMap(FreeFlight& flight, bool open);

}  // namespace app
