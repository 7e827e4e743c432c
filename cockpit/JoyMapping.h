// One controller axis driving an on-screen lever (or the rudder) through the lever's own binding.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

enum class JoyMappingType { Brake = 0, Throttle = 1, MultiThrootle = 2, Flap = 3, Rudder = 4 };

struct JoyMapping {
    std::string AxisName;
    bool IsKeyboard = false;  // the axis comes from keys: it acts only while they are pressed
    engine::Ref<engine::Slider> SceneSlider;
    JoyMappingType MapType = JoyMappingType::Throttle;
    engine::Ref<engine::SceneObject> target;
    float lastValue = 0;
    bool started = false;
    // The axis reads the other way round (a trigger that rests at -1 driving the brake).
    bool Invert = false;

    // "[KeyMapping] axis (last) type target value".
    std::string ToString() const;
};
