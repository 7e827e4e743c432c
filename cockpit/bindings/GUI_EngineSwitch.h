// Engine failure switches of the exercises: one toggles an engine's fire, the other its damage.
// The vehicle's engine manager answers "FireEngine" and "BrokeEngine" with the engine's index.
#pragma once

#include "engine/Behaviour.h"

class GUI_EngineSwitch : public engine::Behaviour {
public:
    int engineIndex = 1;

    void Awake() override;
    void OnSwitch(bool value);

protected:
    virtual const char* Command() const { return "FireEngine"; }
};

class GUI_FuelSwitch : public GUI_EngineSwitch {
protected:
    const char* Command() const override { return "BrokeEngine"; }
};
