// An airport pin with a detailed and a compact look.
#pragma once

#include "maps/pins/PinClickable.h"

class PinAirportGroup : public PinClickable {
public:
    engine::Ref<engine::SceneObject> GoNormal, GoMini;
    void Update() override;
    // Asks the active page for the airport list of this pin.
    void Click() override;
};
