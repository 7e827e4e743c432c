// Marks the showroom's 3-D feature panel, which the showroom places and turns itself.
#pragma once

#include "engine/Behaviour.h"

class AircraftPresentationPanel : public engine::Behaviour {};
