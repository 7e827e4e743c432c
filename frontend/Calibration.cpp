// Calibration through the active input hub.
#include "frontend/Calibration.h"

#include "cockpit/InputManager.h"

namespace Calibration {

bool CalibrateActive() {
    InputManager* hub = InputManager::ActiveInputManager.get();
    if (!hub) return false;
    Calibrate(*hub);
    return true;
}

}  // namespace Calibration
