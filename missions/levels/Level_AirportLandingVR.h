// The virtual-reality exercise: nothing of its own; its template gives the world and the steps.
#pragma once

#include "core/Level_Simulator.h"

class Level_AirportLandingVR : public Level_Simulator {};
