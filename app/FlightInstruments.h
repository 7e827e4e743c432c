// The flight instruments of the window's free flight: the readout bar, the tapes, the head-up
// display and the radar scope over the flown vehicle, fed from it each physics step.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace app {

class FreeFlight;

// Puts the instrument groups on a UI root of their own, with the airport (the default one when
// empty) as the navigation target its marker points at; null when the flight has no vehicle.
engine::SceneObject* AddFlightInstruments(FreeFlight& flight, const std::string& airport);

}  // namespace app
