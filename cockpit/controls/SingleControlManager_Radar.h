// The radar display, whose parts can be highlighted one by one.
#pragma once

#include "cockpit/SingleControlManager.h"

// Holds the radar's parts and the one now highlighted, evidenceTarget, which the three highlight
// methods share.
class SingleControlManager_Radar : public SingleControlManager {
public:
    engine::Ref<engine::Widget> background, pointTo, targetOrientation, targetName, targetDistance;
    engine::Ref<engine::Widget> evidenceTarget;
    // The colour evidenceTarget had when its highlight was shown, for hideEvidenceVerb to restore.
    engine::Color originalColor = engine::Colors::white;

    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;
};
