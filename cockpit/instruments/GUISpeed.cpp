// The speed gauge's refresh and colour.
#include "cockpit/instruments/GUISpeed.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMesh.h"
#include "vehicles/Aircraft.h"

// Each refresh converts the telemetry speed to knots and writes it to the label, or to a text mesh
// if there is no label. Only the label is coloured, and a refresh recolours it only while a level
// is active.
bool GUISpeed::LowSpeed(const AircraftBase& v) {
    return v.Stato == eAereoState::INVOLO && v.Velocita < 1.1f * v.StallSpeed;
}

// Green is set before the base starts the routine, so it cannot overwrite a colour chosen by a
// refresh.
void GUISpeed::OnEnable() {
    if (auto* label = sceneObject().GetComponent<engine::Label>()) label->color = GreenMaterial;
    GUIRefreshRoutine::OnEnable();
}

void GUISpeed::Refresh() {
    StateManager* s = instruments::Telemetry();
    const float kt = s ? instruments::Knots(s->Speed) : 0.0f;
    if (auto* label = sceneObject().GetComponent<engine::Label>()) {
        label->SetText(engine::Format(Master::AppCulture(), "{0:0}", kt));
        if (Level::ActiveLevel) {
            Aircraft* a = instruments::Vehicle();
            label->color = a && LowSpeed(*a) ? RedMaterial : GreenMaterial;
        }
    } else if (auto* mesh = sceneObject().GetComponent<engine::TextMesh>(); mesh && s) {
        // Without telemetry the mesh keeps its last text, whereas a label shows 0.
        mesh->SetText(engine::Format(Master::AppCulture(), "{0:0}", kt));
    }
}
