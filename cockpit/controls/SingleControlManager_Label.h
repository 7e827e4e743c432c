// A value display with up and down marks and a change label for its highlight.
#pragma once

#include "cockpit/SingleControlManager.h"

class SingleControlManager_Label : public SingleControlManager {
public:
    engine::Ref<engine::Widget> deltaValueLabel, valueLabel, down, up;
    engine::Color valueLabelOriginalColor = engine::Colors::white;

    engine::Widget* getBoundWidget() const override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;
};
