// A dial of one engine (oil, pressure): a filled arc, a pointer from 80 degrees down to -90 and
// a colour from its gradient, easing toward the engine's reading.
#pragma once

#include "cockpit/instruments/ColorGradient.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}
class Engine;

class GUI_Engine_Display : public engine::Behaviour {
public:
    static constexpr float baseRotation = 80;
    static constexpr float baseFiller = 0.03f;
    static constexpr float totalRotation = -170;
    static constexpr float totalFiller = 0.47f;

    ColorGradient gradient = ColorGradient::Gauge();
    int engineIndex = 0;
    engine::Ref<engine::Sprite> sprite;
    float currentAmount = 0;

    // The engine's reading, 0..1; 0 in the base.
    virtual float getTargetValue() { return 0; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Step(float dt);

protected:
    // The vehicle's engine of engineIndex, or null.
    Engine* GaugeEngine() const;

private:
    void Apply();
};

// The oil dial: half the engine's efficiency.
class GUI_Engine_Oil_Display : public GUI_Engine_Display {
public:
    float getTargetValue() override;
};

// The oil pressure dial.
class GUI_Engine_PSI_Display : public GUI_Engine_Display {
public:
    float getTargetValue() override;
};
