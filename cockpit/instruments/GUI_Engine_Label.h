// A numeric engine readout (oil, pressure, temperature): the eased reading times its scale,
// coloured by its gradient.
#pragma once

#include "cockpit/instruments/ColorGradient.h"
#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

class Engine;

class GUI_Engine_Label : public GUI_UpdateEvery_Label {
public:
    ColorGradient gradient = ColorGradient::Gauge();
    float currentAmount = 0;
    int engineIndex = 0;
    int scale = 321;

    virtual float getTargetValue() { return 0; }
    // The reading as 0..1 of the gauge; 0 in the base.
    virtual float getTargetValue01() { return 0; }

    static std::string Text(float amount, int scale);

    void OnEnable() override;
    void Update() override;
    void Step(float dt);

protected:
    Engine* GaugeEngine() const;

private:
    void Apply();
};

class GUI_Engine_Oil_Label : public GUI_Engine_Label {
public:
    float getTargetValue() override;
};

class GUI_Engine_PSI_Label : public GUI_Engine_Label {
public:
    float getTargetValue() override;
};

// The temperature readout, scaled to the engine's own temperature range.
class GUI_Engine_Temp_Label : public GUI_Engine_Label {
public:
    void Start() override;
    float getTargetValue() override;
};
