// The tilt hints.
#include "cockpit/controls/SingleControlManager_TutorialIndicators.h"

#include <cmath>

#include "engine/ui/Widget.h"

// Shows the hint whose name equals the verb and hides the other, then rocks it as the evidence
// value changes. Both hints start hidden and receive the same angle, whichever is showing.
void SingleControlManager_TutorialIndicators::RevealWidgets() {
    rotate_help.Reset(Child("rotate_help"));
    pitch_help.Reset(Child("pitch_help"));
    Show(rotate_help.get(), false);
    Show(pitch_help.get(), false);
}

void SingleControlManager_TutorialIndicators::showEvidenceVerb(const std::string& verb) {
    Show(rotate_help.get(), verb == "rotate_help");
    Show(pitch_help.get(), verb == "pitch_help");
}

void SingleControlManager_TutorialIndicators::setEvidence(float e, const std::string& /*verb*/) {
    // With the default 45, e = 0 gives 45 degrees, 0.5 gives 0 and 1 gives -45; the curve and the
    // cosine both slow the swing near its ends.
    const float angle = rotationHelpAmount * std::cos(engine::kPi * rotationCurve(engine::Clamp01(e)));
    for (engine::Widget* w : {rotate_help.get(), pitch_help.get()})
        if (w) w->rotation = angle;
}

void SingleControlManager_TutorialIndicators::hideEvidenceVerb(const std::string& /*verb*/) {
    Show(rotate_help.get(), false);
    Show(pitch_help.get(), false);
}
