// A vehicle list row's entry and its tap.
#include "frontend/AircraftListItem.h"

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "frontend/AircraftListManager.h"
#include "frontend/SlideAircraft.h"

// Ties a list row to one vehicle: Load keeps it and shows its name and new mark, Current compares
// its ID with Master's choice, and Action stores the new choice before the strip reloads from it.
void AircraftListItem::Load(std::shared_ptr<AircraftItem> item) {
    aircraft = std::move(item);
    Show(aircraft ? aircraft->Name : "", aircraft && aircraft->isNew);
}

bool AircraftListItem::Current() const { return aircraft && aircraft->ID == Master::Aircraft(); }

void AircraftListItem::Action() {
    // A row loaded with null shows an empty name and ignores taps.
    if (!aircraft) return;
    Master::SetAircraft(aircraft->ID);
    if (auto* list = sceneObject().GetComponentInParent<AircraftListManager>())
        if (SlideAircraft* strip = list->slideAircraft.get()) strip->ReloadLoadAircraft();
}
