// A scrolling tape of the flight display: a repeating texture that slides with the value, a row
// of tick labels renumbered every step, and a marker for the value to hold.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class SceneObject;
class UiTexture;
}  // namespace engine

class GUI_Ruler : public engine::Behaviour {
public:
    float ratio = 0.1f;
    float textureU = 1;
    float textureV = 10;
    float labelStep = -16;  // units the labels move per tick step
    int stepValue = 20;
    engine::Ref<engine::SceneObject> targetValue;  // the marker of the value to hold
    engine::Ref<engine::SceneObject> tickLabel;    // the labels' group: the first child
    engine::Ref<engine::UiTexture> texture;
    std::vector<engine::Ref<engine::Label>> labels;
    float currentValue = 0;
    int currentScaleFactor = -1;

    virtual float getValue() { return 0; }
    virtual float getTargetValue() { return 0; }

    // The tick labels' numbers from the top for a scale factor.
    static std::vector<long> LabelValues(int factor, int stepValue, size_t count);
    // The target marker's offset along the downward axis.
    float TargetOffset(float target, float value) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // One frame's move toward the value (Update with the frame's time).
    void Step(float dt);
};
