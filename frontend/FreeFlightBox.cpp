// Enabling a free-flight tile.
#include "frontend/FreeFlightBox.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

// Sets on each enable whether the tile's button responds; a carrier-only tile follows the chosen
// vehicle's CarrierEnabled and stays enabled if no available vehicle matches.
void FreeFlightBox::OnEnable() {
    bool enabled = true;
    if (OnlyCarrierEnabled)
        for (const auto& v : Master::AircraftsAvailable())
            if (v && v->ID == Master::Aircraft()) enabled = v->CarrierEnabled;
    if (auto* button = sceneObject().GetComponentInChildren<engine::Button>(true)) button->interactable = enabled;
}
