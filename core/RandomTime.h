// A behaviour component with empty hooks and no effect; scenes may carry it.
#pragma once

#include "engine/Behaviour.h"

class RandomTime : public engine::Behaviour {};
