// The stall warning's refresh.
#include "cockpit/instruments/GUIStall.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "vehicles/Aircraft.h"

// The name bound here is the one that OnEnable repeats every 0.4 seconds and OnDisable cancels, so
// the three strings must stay the same. Each call switches the sprite, or the renderer if there is
// no sprite; no vehicle means no warning.
GUIStall::GUIStall() { AnswerMessage("updateGUI", [this] { updateGUI(); }); }

void GUIStall::OnEnable() { InvokeRepeating("updateGUI", 0, 0.4f); }

void GUIStall::OnDisable() { CancelInvoke("updateGUI"); }

void GUIStall::updateGUI() {
    Aircraft* a = instruments::Vehicle();
    const bool stall = a && a->Stallo;
    if (auto* sprite = sceneObject().GetComponent<engine::Sprite>())
        sprite->SetEnabled(stall);
    else if (auto* r = sceneObject().GetComponent<engine::Renderer>())
        r->SetEnabled(stall);
}
