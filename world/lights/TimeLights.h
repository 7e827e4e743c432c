// A blinking light group: the first child of the object lights for OnTime seconds of every
// CicleTime, while a level with its vehicle is playing.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

class TimeLights : public engine::Behaviour {
public:
    float CicleTime = 2;  // s, blink period
    float OnTime = 1;     // s lit per period
    bool LightsOn = false;
    engine::Ref<engine::SceneObject> LightsGroup;

    void Start() override;

private:
    engine::Routine updateValue();
    engine::Routine updateValueOff();
};
