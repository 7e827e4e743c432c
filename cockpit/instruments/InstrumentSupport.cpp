// The instruments' shared readers and placement.
#include "cockpit/instruments/InstrumentSupport.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"
#include "vehicles/Aircraft.h"
#include "vehicles/EnginesManager.h"

namespace instruments {

// Finds the active telemetry, vehicle and engine for the instruments, and moves or hides their
// parts. Lookups start from the active level or input hub on each call and may return null, so
// callers must check. The placement functions try a widget first and fall back to the transform.
StateManager* Telemetry() { return StateManager::ActiveStateManager.get(); }

Aircraft* Vehicle() {
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return a;
    // Also reached when a level exists but has no aircraft yet.
    if (InputManager* hub = InputManager::ActiveInputManager.get()) return hub->FreeFlightVehicle.get();
    return nullptr;
}

Engine* EngineOf(int index) {
    Aircraft* a = Vehicle();
    EnginesManager* m = a ? a->sceneObject().GetComponentInChildren<EnginesManager>(true) : nullptr;
    // The index is checked against both ends before it is used, so an instrument for a third
    // engine gets null on a twin.
    return m && index >= 0 && index < m->Count() ? (*m)[index] : nullptr;
}

void SetLocalPosition(engine::SceneObject& o, engine::Vec2 position) {
    if (auto* w = o.GetComponent<engine::Widget>()) {
        w->position = position;
        return;
    }
    // Only x and y are replaced; the part keeps its depth.
    const engine::Vec3 p = o.transform().localPosition();
    o.transform().SetLocalPosition(engine::Vec3(position.x, position.y, p.z));
}

engine::Vec2 LocalPosition(engine::SceneObject& o) {
    // Same choice as SetLocalPosition, so a position read here can be eased and written back in
    // the same units.
    if (auto* w = o.GetComponent<engine::Widget>()) return w->position;
    const engine::Vec3 p = o.transform().localPosition();
    return engine::Vec2(p.x, p.y);
}

void SetLocalRotationZ(engine::SceneObject& o, float degrees) {
    if (auto* w = o.GetComponent<engine::Widget>()) {
        w->rotation = degrees;
        return;
    }
    const engine::Vec3 e = o.transform().localEulerAngles();
    o.transform().SetLocalEulerAngles(engine::Vec3(e.x, e.y, degrees));
}

void ShowGraphic(engine::SceneObject& o, bool on) {
    for (engine::Widget* w : o.GetComponents<engine::Widget>()) w->SetEnabled(on);
    for (engine::Renderer* r : o.GetComponents<engine::Renderer>()) r->SetEnabled(on);
}

}  // namespace instruments
