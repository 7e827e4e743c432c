// The free flight's instruments and their telemetry.
#include "app/FlightInstruments.h"

#include "app/FreeFlight.h"
#include "cockpit/InstrumentLayouts.h"
#include "core/StateManager.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRoot.h"
#include "vehicles/Aircraft.h"

namespace app {

namespace {
// Without a level nothing copies the vehicle into the shared telemetry: this does, each
// physics step, so the instruments read the flight as they would in a level.
class FreeFlightTelemetry : public engine::Behaviour {
public:
    engine::Ref<Aircraft> vehicle;

    void FixedUpdate() override {
        Aircraft* a = vehicle.get();
        StateManager* s = StateManager::ActiveStateManager.get();
        if (!a || !s) return;
        const engine::Transform& t = a->transform();
        const float fuel = a->InitialFuel > 0 ? a->FuelLeft / a->InitialFuel : 0;
        s->SetAircraft(t.position(), t.eulerAngles(), a->Velocita, a->Altitude, 0, a->Vertical, fuel, 0);
    }
};
}  // namespace

engine::SceneObject* AddFlightInstruments(FreeFlight& flight) {
    Aircraft* vehicle = flight.vehicle();
    if (!vehicle) return nullptr;
    engine::Runtime& rt = flight.runtime();
    rt.CreateObject("Flight Telemetry").AddComponent<FreeFlightTelemetry>().vehicle.Reset(vehicle);
    engine::SceneObject& root = rt.CreateObject("Flight Instruments UI");
    root.AddComponent<engine::UiRoot>().rootDepth = -1;  // under the controls and pages
    engine::SceneObject& panel = root.CreateChild("ControlPanel");
    InstrumentLayouts::BuildPanel(panel);
    return &panel;
}

}  // namespace app
