// An airport's label on the world map: its runway symbol turned to the runway's heading under an
// upright identifier.
#pragma once

#include "maps/pins/PinSelectable.h"

class PinAirportLabel : public PinSelectable {
public:
    engine::Ref<engine::SceneObject> Symbol;  // turned instead of the whole pin body
    void LateUpdate() override;
};
