// The smoke switch: a plain toggle.
#pragma once

#include "cockpit/controls/SingleControlManager_Switch.h"

class SingleControlManager_SwitchSmoke : public SingleControlManager_Switch {};
