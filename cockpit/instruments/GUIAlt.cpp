// The altitude gauge's refresh.
#include "cockpit/instruments/GUIAlt.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMesh.h"

// Writes to the label if the object has one, otherwise to the text mesh. Without telemetry the
// label shows 0 while the mesh keeps its last text. 12345 ft reads "12345" on the mesh, with a
// group separator on the label.
void GUIAlt::Refresh() {
    StateManager* s = instruments::Telemetry();
    const float ft = s ? instruments::Feet(s->Altitude) : 0.0f;
    if (auto* label = sceneObject().GetComponent<engine::Label>()) {
        label->SetText(engine::Format(Master::AppCulture(), "{0:#,##0}", ft));
    } else if (auto* mesh = sceneObject().GetComponent<engine::TextMesh>(); mesh && s) {
        mesh->SetText(engine::Format(Master::AppCulture(), "{0:0}", ft));
    }
}
