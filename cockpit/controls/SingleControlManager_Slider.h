// A lever on a toolkit slider: track, filled part and handle, with up and down highlight arrows.
#pragma once

#include "cockpit/SingleControlManager.h"

namespace engine {
class Slider;
}

class SingleControlManager_Slider : public SingleControlManager {
public:
    float evidenceArrowMoveAmount = 30;
    engine::Vec2 downOriginalPosition{0}, upOriginalPosition{0};
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Widget> backgroundWidget, foregroundWidget, thumbWidget;
    engine::Ref<engine::Widget> upEvidenceWidget, downEvidenceWidget;

    void setIsControlEnabled(bool enabled) override;
    void setAlpha(float alpha) override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

    // The lever's value, 0 when it has no slider.
    float value() const;
    void SetValue(float v);

protected:
    void RevealWidgets() override;
};
