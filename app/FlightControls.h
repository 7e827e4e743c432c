// The on-screen controls of the window's free flight: the jets' Easy layout over the flown
// vehicle, worked by the mouse, the bound keys and a controller through the input hub.
#pragma once

namespace engine {
class SceneObject;
}

namespace app {

class FreeFlight;

// Binds the stored keys, points the input hub at the flight's vehicle and puts the Easy layout
// ("Controls/aircraft/Controls0") on a UI root of its own; null when the flight has no vehicle or hub.
engine::SceneObject* AddFlightControls(FreeFlight& flight);

}  // namespace app
