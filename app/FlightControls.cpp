// The free flight's on-screen controls.
#include "app/FlightControls.h"

#include "app/FreeFlight.h"
#include "cockpit/ControlLayouts.h"
#include "cockpit/InputManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftShip.h"
#include "vehicles/Rotorcraft.h"

namespace app {

namespace {
constexpr const char* kEasyLayout = "Controls/aircraft/Controls0";
constexpr const char* kShipLayout = "Controls/ship/Controls0";
constexpr const char* kHelicopterLayout = "Controls/helicopter/Controls0";
}

engine::SceneObject* AddFlightControls(FreeFlight& flight) {
    InputManager* hub = flight.hub();
    Aircraft* vehicle = flight.vehicle();
    if (!hub || !vehicle) return nullptr;
    // Without a level the hub relays the controls' commands (gear, flaps, airbrake) to this vehicle.
    hub->FreeFlightVehicle.Reset(vehicle);
    hub->StatoAereo = vehicle->Stato;
    hub->StatoLandingGear = vehicle->LandingGearState;
    // The neutral pitch the player calibrated, as a level loads it; without it the tilt stand-in
    // at rest (the arrow keys let go) would read as the nose pushed down.
    hub->OffsetPitch = engine::Prefs::GetFloat("OffsetPitch", -55);
    if (!engine::Templates::Has(kEasyLayout)) ControlLayouts::Register();
    engine::Runtime& rt = flight.runtime();
    engine::SceneObject& root = rt.CreateObject("Flight Controls UI");
    root.AddComponent<engine::UiRoot>();
    const char* name = dynamic_cast<AircraftShip*>(vehicle)  ? kShipLayout
                       : dynamic_cast<Rotorcraft*>(vehicle) ? kHelicopterLayout
                                                            : kEasyLayout;
    engine::SceneObject* layout = rt.Instantiate(name, &root.transform());
    if (!layout) engine::Log::Error("free flight: the control layout " + std::string(name) + " cannot be made");
    return layout;
}

}  // namespace app
