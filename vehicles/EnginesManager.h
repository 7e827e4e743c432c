// The engines of one vehicle, for the cockpit instruments: indexed access and mean power.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class Engine;

class EnginesManager : public engine::Behaviour {
public:
    struct EnginePowerResult {
        float powerFactor = 0;
        float powerBalance = 0;
    };

    std::vector<engine::Ref<Engine>> engines;
    // The engines are asked for the power of the vehicle's throttle each frame.
    bool followThrottle = true;

    // Creation: every active engine on this object and below.
    void Awake() override;
    void Update() override;

    // The engine of an instrument's index; null (logged) outside the list.
    Engine* operator[](int index) const;
    int Count() const { return static_cast<int>(engines.size()); }

    // Mean delivered power and the balance-weighted sum; both 0 once the vehicle's tank is empty.
    EnginePowerResult getPowerFactor() const;
    float getAveragePowerRequested() const;
    void setAveragePowerRequested(float requestPower);
};
