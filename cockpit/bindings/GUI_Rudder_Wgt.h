// One rudder pedal (left or right); the two pedals share their targets, and the rudder glides
// to their sum once per frame however many pedals the layout has.
#pragma once

#include "engine/Behaviour.h"

class GUI_Rudder_Wgt : public engine::Behaviour {
public:
    bool isLeft = true;
    static inline float targetValueLeft = 0, targetValueRight = 0;
    float rudderSpeed = 2;
    int currentTouchID = -1;

    void Awake() override;
    void Start() override { own() = 0; }
    void Update() override;
    void OnPress(bool val, int fingerId);

private:
    float& own() { return isLeft ? targetValueLeft : targetValueRight; }
    void RefreshFromTouch();
    static inline long lastStepFrame_ = -1;
};
