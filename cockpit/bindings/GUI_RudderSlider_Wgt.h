// The rudder lever's binding: the middle is neutral; the indicator turns with the lever.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

class GUI_RudderSlider_Wgt : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> RudderIndicator;
    float rudder = 0.5f;  // lever 0..1
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void Start() override { setByCurrentState(); }
    void Update() override;
    void OnSliderChange();
    void setByCurrentState();
};
