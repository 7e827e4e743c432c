// The landing-gear switch: refuses a toggle while the gear moves or the vehicle is not in flight,
// and in Sim mode refuses lowering the gear at 180 m/s or more with a 2 s speed warning.
#pragma once

#include "cockpit/controls/SingleControlManager_Switch.h"

class SingleControlManager_SwitchGear : public SingleControlManager_Switch {
public:
    static constexpr float kMaxGearDownSpeed = 180;  // m/s

    engine::Ref<engine::Widget> gearEvidenceWidget, speedEvidenceWidget;
    float timeleft = 0;  // seconds the speed warning still shows

    void RevealWidget() override;
    void OnSwitchClick() override;
    void Update() override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;
};
