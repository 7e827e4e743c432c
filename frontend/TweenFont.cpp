// Switching fonts.
#include "frontend/TweenFont.h"

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

// Turns eased progress into a hard font switch: up to 0.01 the label uses FontStart, above it
// FontEnd.
void TweenFont::SetValue(float v) {
    _value = v;
    if (auto* label = sceneObject().GetComponent<engine::Label>()) label->SetFont(v > 0.01f ? FontEnd : FontStart);
}

void TweenFont::OnUpdate(float eased, bool) { SetValue(engine::Lerp(0.0f, 1.0f, eased)); }
