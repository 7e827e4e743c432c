// The free flight's instruments and their telemetry.
#include "app/FlightInstruments.h"

#include "app/FreeFlight.h"
#include "cockpit/InstrumentLayouts.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRoot.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_WorldManager.h"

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

// The airport as the flight's navigation target, on the ground at its reference point.
void AddAirportTarget(FreeFlight& flight, const std::string& ident) {
    TW_WorldManager* world = flight.world();
    auto airport = TW_Main::getAirport(ident.empty() ? TW_Main::DefaultAirport : ident);
    if (!world || !airport) return;
    engine::Runtime& rt = flight.runtime();
    TW_NavigationManager& nav = TW_NavigationManager::CreateInScene(rt.scene());
    // The world's own tag of the airport when it has one: one marker per name.
    TargetTag* tag = TargetTag::Find(airport->Ident);
    if (!tag) {
        engine::SceneObject& o = rt.CreateObject(airport->Ident);
        engine::Vec3 p = world->WorldPositionFromCoords(airport->Latitude, airport->Longitude);
        p.y = world->GroundHeight(p.x, p.z).value_or(0);
        o.transform().SetPosition(p);
        tag = &o.AddComponent<TargetTag>();
        tag->Name = airport->Ident;
        tag->IsMainTarget = true;
    }
    nav.TargetTags.emplace_back(tag);
    nav.SetTargetTag(tag);
}
}  // namespace

engine::SceneObject* AddFlightInstruments(FreeFlight& flight, const std::string& airport) {
    Aircraft* vehicle = flight.vehicle();
    if (!vehicle) return nullptr;
    engine::Runtime& rt = flight.runtime();
    rt.CreateObject("Flight Telemetry").AddComponent<FreeFlightTelemetry>().vehicle.Reset(vehicle);
    engine::SceneObject& root = rt.CreateObject("Flight Instruments UI");
    root.AddComponent<engine::UiRoot>().rootDepth = -1;  // under the controls and pages
    engine::SceneObject& panel = root.CreateChild("ControlPanel");
    InstrumentLayouts::BuildPanel(panel);
    InstrumentLayouts::Register();
    InstrumentLayouts::BuildTargetMarks(root.CreateChild("TargetMarks"));
    AddAirportTarget(flight, airport);
    return &panel;
}

}  // namespace app
