// The radar exposure light's refresh.
#include "cockpit/instruments/GUIIls.h"

#include "cockpit/instruments/IndicatorImage.h"
#include "core/StateManager.h"

// Checks ILSState every 0.4 s and changes the image only when it differs from the last one shown.
// The state indexes the picture arrays, so values outside 0 to 3 are ignored and the last image
// stays, as it does without telemetry.
GUIIls::GUIIls() { AnswerMessage("updateGUI", [this] { updateGUI(); }); }

void GUIIls::OnEnable() {
    ilsState = 0;
    InvokeRepeating("updateGUI", 0, 0.4f);
}

void GUIIls::OnDisable() { CancelInvoke("updateGUI"); }

void GUIIls::updateGUI() {
    StateManager* s = StateManager::ActiveStateManager.get();
    if (!s) return;
    const int state = s->ILSState;
    if (state == ilsState || state < 0 || state > 3) return;
    ilsState = state;
    instruments::ShowImage(sceneObject(), SpriteILS[state], ILS[state]);
}
