// The landing lights' state.
#include "cockpit/instruments/GUIIflols.h"

#include <cmath>

#include "cockpit/InputManager.h"
#include "cockpit/instruments/IndicatorImage.h"
#include "core/StateManager.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "world/TW_ILS.h"
#include "world/TW_NavigationManager.h"

// Every 0.4 s updateGUI gathers the landing aid, hub and telemetry into an Approach, and State
// reduces it to one number. The image is touched only when that number changes. The message answer
// carries the same name that the repeating call uses.
GUIIflols::GUIIflols() { AnswerMessage("updateGUI", [this] { updateGUI(); }); }

int GUIIflols::State(const Approach& a) {
    // Off to either side counts: the lights are only seen from near the approach line.
    if (!a.hasAid || !a.gearDown || !a.inFlight || a.distance >= kRange || std::abs(a.hAngle) >= kMaxOffAxis)
        return -1;
    if (a.vAngle < kLowBelow) return 2;
    if (a.vAngle > kHighAbove) return 0;
    return 1;
}

void GUIIflols::OnEnable() {
    iflolsState = -1;
    InvokeRepeating("updateGUI", 0, 0.4f);
}

void GUIIflols::OnDisable() { CancelInvoke("updateGUI"); }

void GUIIflols::updateGUI() {
    Approach a;
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    TW_ILS* aid = nav ? nav->CurrentILS() : nullptr;
    InputManager* hub = InputManager::ActiveInputManager.get();
    StateManager* s = StateManager::ActiveStateManager.get();
    // If any of the three is missing, the Approach keeps its defaults, and hasAid false makes
    // State return -1.
    if (aid && hub && s) {
        a.hasAid = true;
        a.gearDown = hub->StatoLandingGear == eGearState::DOWN;
        a.inFlight = hub->StatoAereo == eAereoState::INVOLO;
        a.distance = engine::Distance(s->AircraftPosition, aid->transform().position());
        a.hAngle = nav->NavigationState.HAngle;
        a.vAngle = nav->NavigationState.VAngle;
    }
    const int state = State(a);
    if (state == iflolsState) return;
    iflolsState = state;
    // Adding 1 maps states -1 to 2 onto entries 0 to 3, so no lights uses "IFLOLS_0" and low uses
    // "IFLOLS_3".
    instruments::ShowImage(sceneObject(), SpriteIFLOLS[state + 1], Iflols[state + 1]);
}
