// The fuel gauge's refresh.
#include "cockpit/GUIFuel.h"

#include "cockpit/instruments/IndicatorImage.h"
#include "core/StateManager.h"

// Picks one of seven gauge images from the fuel ratio, on a repeating message that runs only while
// enabled.
GUIFuel::GUIFuel() { AnswerMessage("updateOnScreen", [this] { UpdateImmediate(); }); }

int GUIFuel::ImageIndex(float f) {
    // Strict comparisons put a boundary in the lower image: 0.8 gives 5, 0.5 gives 4, and zero or
    // less gives 0.
    if (f > 0.8f) return 6;
    if (f > 0.64f) return 5;
    if (f > 0.48f) return 4;
    if (f > 0.32f) return 3;
    if (f > 0.16f) return 2;
    if (f > 0) return 1;
    return 0;
}

void GUIFuel::OnEnable() { InvokeRepeating("updateOnScreen", kFirstRefresh, kRefreshPeriod); }

void GUIFuel::OnDisable() { CancelInvoke("updateOnScreen"); }

void GUIFuel::UpdateImmediate() {
    StateManager* s = StateManager::ActiveStateManager.get();
    // Without a state manager the last image stays.
    if (!s) return;
    Value = s->FuelLeft;
    Image = ImageIndex(Value);
    instruments::ShowImage(sceneObject(), SpriteFuel[Image], Fuel[Image]);
}
