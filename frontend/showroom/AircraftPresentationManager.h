// A component of the showroom scene with nothing to do: its hooks are empty.
#pragma once

#include "engine/Behaviour.h"

class AircraftPresentationManager : public engine::Behaviour {};
