// One light of a chain of halos that flash one after another (running approach lights): it
// lights LightDelay seconds after being told, stays lit LightTime seconds, then tells the next.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class LightSequence : public engine::Behaviour {
public:
    LightSequence();

    bool First = false;       // starts the chain when enabled
    float LightTime = 0.1f;   // s lit
    float LightDelay = 0.05f; // s before lighting
    engine::Ref<LightSequence> NextLight;

    void SetOn();
    void OnEnable() override;
    void Start() override;

private:
    void setOn();
    void setOff();
    void ShowHalo(bool on);
};
