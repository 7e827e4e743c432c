// The gear switch's binding: raises or lowers the gear, blinks the in-transit light for 7 s and
// lights the gear-down light once the gear reports down; "Gear Up" and "Gear Down" tap the switch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class SingleControlManager_SwitchGear;

class GUI_Gear_Wgt : public engine::Behaviour {
public:
    static constexpr float kTransitTime = 7;  // s

    engine::Ref<engine::SceneObject> GearMoving, GearDown;
    bool isGearMoving = false;
    double timeWhenFinishGearChanging = 0;
    engine::Ref<SingleControlManager_SwitchGear> control_switch;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnSwitch();

private:
    bool started_ = false;
};
