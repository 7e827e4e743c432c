// Airport group pins.
#include "maps/pins/PinAirportGroup.h"

#include "engine/SceneObject.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"

// Swaps the pin's two looks by the zoom state, which the base update must work out first.
void PinAirportGroup::Update() {
    PinBase::Update();
    Show(GoNormal, zoomDetailed);
    Show(Title, zoomDetailed);
    Show(Description, zoomDetailed);
    Show(GoMini, !zoomDetailed);
}

// The object's name tells the page which pin was clicked; without an active page nothing happens.
void PinAirportGroup::Click() {
    if (MenuMaster* pages = MenuMaster::instance.get())
        if (MenuView* page = pages->ActiveMenuView.get()) page->sceneObject().SendMessage("ViewAirportList", sceneObject().name());
}
