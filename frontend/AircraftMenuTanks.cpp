// The tanks rule of the menu models.
#include "frontend/AircraftMenuTanks.h"

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

// Keeps a model's tanks in step with the fuel setting: Awake finds the vehicle and applies the
// rule, and Update tests it again each frame but touches the tanks only when the answer changes.
// With 5000 internal and 2000 external, a setting of 0.5 gives 1000 + 0.5 * 6000 = 4000, so they
// stay hidden.
float AircraftMenuTanks::LoadKg(float internal, float external, float s) {
    return internal / 5 + s * (internal + external - internal / 5);
}

bool AircraftMenuTanks::NeedsTanks() const {
    if (!aircraftItem) return false;
    const float load = LoadKg(aircraftItem->InternalFuel, aircraftItem->ExternalFuel, aircraftItem->GetSettingFuel());
    // Strictly more: a load that just fills the internal tanks shows none.
    return load > aircraftItem->InternalFuel;
}

void AircraftMenuTanks::Show() {
    for (auto& tank : Tanks)
        if (engine::SceneObject* t = tank.get()) t->SetActive(hasSettingFuelTanks);
}

void AircraftMenuTanks::Awake() {
    aircraftItem = nullptr;
    for (const auto& a : Master::Aircrafts())
        if (a && a->ID == AircraftID) aircraftItem = a;
    if (aircraftItem) engine::Log::Info("AircraftMenuTanks: " + aircraftItem->Name + " (" + AircraftID + ")");
    else engine::Log::Warning("AircraftMenuTanks: no vehicle " + AircraftID + " in the catalogue");
    hasSettingFuelTanks = NeedsTanks();
    // Applied even when the answer is the default false, since Update acts only on a change.
    Show();
}

void AircraftMenuTanks::Update() {
    const bool needs = NeedsTanks();
    if (needs == hasSettingFuelTanks) return;
    hasSettingFuelTanks = needs;
    Show();
}
