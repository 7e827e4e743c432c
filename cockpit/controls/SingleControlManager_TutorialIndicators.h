// The rocking tilt hints of the tutorials.
#pragma once

#include "cockpit/SingleControlManager.h"

class SingleControlManager_TutorialIndicators : public SingleControlManager {
public:
    float rotationHelpAmount = 45;
    engine::Ref<engine::Widget> rotate_help, pitch_help;

    // Ease in and out from (0, 0) to (1, 1).
    static float rotationCurve(float t) { return t * t * (3 - 2 * t); }
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;
};
