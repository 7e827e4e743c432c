// Taking the device's current tilt as neutral through the input hub, for the pages that start or
// restart a flight; a hub without calibration leaves its neutral tilt as it is.
#pragma once

class InputManager;

namespace Calibration {

template <class Hub>
void Calibrate(Hub& hub) {
    if constexpr (requires { hub.SetCalibration(); }) hub.SetCalibration();
}

// The active hub's calibration; false when there is no hub.
bool CalibrateActive();

}  // namespace Calibration
