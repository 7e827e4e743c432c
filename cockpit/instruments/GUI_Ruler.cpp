// The tape's slide, renumbering and target marker.
#include "cockpit/instruments/GUI_Ruler.h"

#include <algorithm>
#include <cmath>

#include "cockpit/instruments/InstrumentSupport.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTexture.h"

// Awake fills in the references that are not already set, and enabling takes the current value
// without easing. Each step then eases currentValue, renumbers the labels when it enters another
// step, and moves marker, texture and labels from that same value.
void GUI_Ruler::Awake() {
    if (!texture) texture.Reset(sceneObject().GetComponent<engine::UiTexture>());
    if (!tickLabel && !sceneObject().children().empty()) tickLabel.Reset(sceneObject().children().front().get());
    if (labels.empty() && tickLabel)
        for (const auto& child : tickLabel->children())
            if (auto* l = child->GetComponent<engine::Label>()) labels.emplace_back(l);
}

void GUI_Ruler::OnEnable() { currentValue = getValue(); }

std::vector<long> GUI_Ruler::LabelValues(int factor, int step, size_t count) {
    std::vector<long> values;
    // Step 10 and factor 12 start at 145 and go down: 135, 125 and so on. The half is cut off for
    // odd steps, so 5 adds 12.
    long v = static_cast<long>(step * 2.5) + static_cast<long>(factor) * step;
    for (size_t i = 0; i < count; ++i, v -= step) values.push_back(v);
    return values;
}

float GUI_Ruler::TargetOffset(float target, float value) const {
    // The absolute value keeps the clamp's bounds in order if labelStep is negative.
    const float limit = std::abs(labelStep * 4.5f);
    return std::clamp((target - value) * ratio * labelStep, -limit, limit);
}

void GUI_Ruler::Update() { Step(engine::Time::deltaTime()); }

void GUI_Ruler::Step(float dt) {
    currentValue = engine::Lerp(currentValue, getValue(), dt);
    // A value of 127 with step 10 gives 12. Division cuts toward zero, so -5 and 5 both give 0.
    const int factor = stepValue != 0 ? static_cast<int>(instruments::Truncated(currentValue)) / stepValue : 0;
    if (factor != currentScaleFactor) {
        currentScaleFactor = factor;
        const std::vector<long> values = LabelValues(factor, stepValue, labels.size());
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i]) labels[i]->SetText(std::to_string(values[i]));
    }
    if (targetValue)
        instruments::SetLocalPosition(*targetValue, engine::Vec2(0, -TargetOffset(getTargetValue(), currentValue)));
    const float slide = currentValue * ratio;
    if (texture) texture->SetUvRect(engine::Vec4(0, std::fmod(slide, 1.0f), textureU, textureV));
    // The texture wraps every 1 and the labels every 2: a slide of 3.25 leaves 0.25 for the
    // texture and 1.25 label steps here.
    if (tickLabel) instruments::SetLocalPosition(*tickLabel, engine::Vec2(0, std::fmod(slide, 2.0f) * labelStep));
}
