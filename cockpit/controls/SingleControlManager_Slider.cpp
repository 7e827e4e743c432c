// The plain lever's looks, enabling and highlight.
#include "cockpit/controls/SingleControlManager_Slider.h"

#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

using engine::Color;

// Finds the lever's slider and parts, passes value and enabling through to the slider, and runs
// the highlight. The arrows inside the thumb are hidden at the reveal; showEvidenceVerb shows the
// one the verb names, setEvidence moves and fades it, and hideEvidenceVerb undoes both.
void SingleControlManager_Slider::RevealWidgets() {
    slider.Reset(sceneObject().GetComponent<engine::Slider>());
    // A slider on the control's own object is preferred to one on a child.
    if (!slider) slider.Reset(sceneObject().GetComponentInChildren<engine::Slider>(true));
    backgroundWidget.Reset(getBoundWidget());
    foregroundWidget.Reset(Child("Foreground"));
    thumbWidget.Reset(Child("Thumb"));
    if (engine::Widget* thumb = thumbWidget.get()) {
        auto arrow = [thumb](const char* name) {
            engine::SceneObject* o = thumb->sceneObject().FindInDescendants(name);
            return o ? o->GetComponent<engine::Widget>() : nullptr;
        };
        upEvidenceWidget.Reset(arrow("up"));
        downEvidenceWidget.Reset(arrow("down"));
    }
    // The resting places, from which setEvidence measures its offsets and to which
    // hideEvidenceVerb returns the arrows.
    if (engine::Widget* up = upEvidenceWidget.get()) upOriginalPosition = up->position;
    if (engine::Widget* down = downEvidenceWidget.get()) downOriginalPosition = down->position;
    Show(upEvidenceWidget.get(), false);
    Show(downEvidenceWidget.get(), false);
}

// Without a slider the value reads as 0, and SetValue does nothing.
float SingleControlManager_Slider::value() const { return slider ? slider->value() : 0.0f; }

void SingleControlManager_Slider::SetValue(float v) {
    if (slider) slider->SetValue(v);
}

void SingleControlManager_Slider::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    // The base class handles the control's own state; the slider has to be told separately.
    if (slider) slider->SetEnabled(enabled);
}

void SingleControlManager_Slider::setAlpha(float a) {
    const Color c(1, 1, 1, a);
    Tint(backgroundWidget.get(), c);
    Tint(foregroundWidget.get(), c);
    Tint(thumbWidget.get(), c);
}

void SingleControlManager_Slider::showEvidenceVerb(const std::string& verb) {
    // Full red holds until the first setEvidence call takes over the thumb's colour.
    Tint(thumbWidget.get(), Color(1, 0, 0, 1));
    Show(upEvidenceWidget.get(), verb == "up");
    Show(downEvidenceWidget.get(), verb == "down");
}

void SingleControlManager_Slider::setEvidence(float e, const std::string& /*verb*/) {
    Tint(backgroundWidget.get(), engine::Colors::white);
    Tint(foregroundWidget.get(), engine::Colors::white);
    // Runs from half red at e = 0, (1, 0.5, 0.5), to white at e = 1.
    Tint(thumbWidget.get(), Color(1, 0.5f + 0.5f * e, 0.5f + 0.5f * e, 1));
    const Color arrow(1, 1, 1, e);
    if (engine::Widget* down = downEvidenceWidget.get()) {
        down->color = arrow;
        // Measured from the stored place, not the present one, so repeated calls do not add up:
        // with e at 0.5 the arrow is half of evidenceArrowMoveAmount below its rest.
        down->position = downOriginalPosition - engine::Vec2(0, evidenceArrowMoveAmount * e);
    }
    if (engine::Widget* up = upEvidenceWidget.get()) {
        up->color = arrow;
        up->position = upOriginalPosition + engine::Vec2(0, evidenceArrowMoveAmount * e);
    }
}

void SingleControlManager_Slider::hideEvidenceVerb(const std::string& /*verb*/) {
    // The thumb returns to plain white, not to a stored colour.
    Tint(thumbWidget.get(), engine::Colors::white);
    Show(upEvidenceWidget.get(), false);
    Show(downEvidenceWidget.get(), false);
    // Puts the arrows back at rest, as the last pulse may have left them shifted.
    if (engine::Widget* up = upEvidenceWidget.get()) up->position = upOriginalPosition;
    if (engine::Widget* down = downEvidenceWidget.get()) down->position = downOriginalPosition;
}
