// The vehicle list beside the vehicle strip: every vehicle three times over, so the list can
// scroll round with the strip and still show rows above and below the chosen one.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SlideAircraft;

class AircraftListManager : public engine::Behaviour {
public:
    engine::Ref<SlideAircraft> slideAircraft;
    std::string rowTemplate = "Menu/AircraftListItem";

    void Start() override;
    void refreshSlideAircraft();
};
