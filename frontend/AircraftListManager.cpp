// Filling the vehicle list.
#include "frontend/AircraftListManager.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "frontend/AircraftListItem.h"
#include "frontend/SlideAircraft.h"

// Asks for as many rows as Master lists vehicles and loads vehicle i into row i;
// refreshSlideAircraft reloads the strip when one is set.
void AircraftListManager::Start() {
    const auto& vehicles = Master::Aircrafts();
    MenuListRow::Fill(sceneObject(), rowTemplate, static_cast<int>(vehicles.size()), [&](engine::SceneObject& row, int i) {
        // A row without the component stays unfilled.
        if (auto* item = row.GetComponent<AircraftListItem>()) item->Load(vehicles[static_cast<size_t>(i)]);
    });
}

void AircraftListManager::refreshSlideAircraft() {
    if (SlideAircraft* s = slideAircraft.get()) s->ReloadLoadAircraft();
}
