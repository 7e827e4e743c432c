// The cockpit panel's text meshes.
#include "cockpit/CockpitInstruments.h"

#include <string>

#include "cockpit/GUILabelTarget.h"
#include "cockpit/instruments/GUIAlt.h"
#include "cockpit/instruments/GUIDistance.h"
#include "cockpit/instruments/GUISpeed.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextMesh.h"

namespace {

// The screens' centres on the panel, just in front of their faces (the pilot looks along +z).
constexpr float kScreenX = 0.24f;
constexpr float kScreenZ = 0.065f;

// The gauge goes on last, when its object already carries the placed and styled text mesh.
template <class Gauge>
engine::SceneObject& AddReadout(engine::SceneObject& panel, const std::string& name, engine::Vec3 at,
                                engine::Color color) {
    engine::SceneObject& o = panel.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& text = o.AddComponent<engine::TextMesh>();
    text.characterSize = 0.0006f;  // 300 units of label across a 0.18 m screen
    // At 0.0006 m a unit the box is 0.036 m high, which bounds how close two rows may be.
    text.SetBox({300, 60});
    text.label().SetAlignment(engine::TextAlign::Center);
    text.label().SetFontSize(44);
    text.label().color = color;
    o.AddComponent<Gauge>();
    return o;
}

}  // namespace

void CockpitInstruments::Build(engine::SceneObject& cockpit) {
    // Each call creates new children without looking for earlier ones, so a second call on the
    // same cockpit would double the readouts.
    engine::SceneObject* panel = cockpit.FindInDescendants("Panel");
    if (!panel) return;
    const engine::Color green(0.35f, 1, 0.5f, 1), cyan(0.45f, 0.85f, 1, 1);
    // Rows at 0.05 and -0.05 m leave 0.064 m between their boxes. A change of the character size
    // or box height must keep that gap positive.
    AddReadout<GUIAlt>(*panel, "AltitudeText", engine::Vec3(-kScreenX, 0.05f, kScreenZ), green);
    AddReadout<GUISpeed>(*panel, "SpeedText", engine::Vec3(-kScreenX, -0.05f, kScreenZ), green);
    AddReadout<GUILabelTarget>(*panel, "TargetText", engine::Vec3(kScreenX, 0.05f, kScreenZ), cyan);
    AddReadout<GUIDistance>(*panel, "DistanceText", engine::Vec3(kScreenX, -0.05f, kScreenZ), cyan);
}
