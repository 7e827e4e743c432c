// The gear switch combined with a brake lever that springs back when let go.
#pragma once

#include "cockpit/SingleControlManager.h"

namespace engine {
class Slider;
}

class SingleControlManager_Slider_And_Switch : public SingleControlManager {
public:
    float ReleasePosition = 0;
    float ReturnVelocity = 10;
    bool AutoReturn = true;
    float evidenceArrowMoveAmount = 30;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Widget> backgroundWidget, sliderWidget, thumbWidget, checkmarkWidget;
    engine::Vec2 brakeEvidenceOriginalPosition{0};
    engine::Ref<engine::Widget> brakeEvidenceWidget, gearEvidenceWidget;
    bool startChecked = false;

    void Awake() override;
    void Update() override;
    bool Checked() const { return _checked; }
    void SetChecked(bool value);
    // Toggles and tells the binding, which may put it back.
    virtual void OnSwitchClick();
    void setIsControlEnabled(bool enabled) override;
    void setAlpha(float alpha) override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;

private:
    bool _checked = true;
    bool revealed_ = false;
};
