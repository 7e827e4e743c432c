// A two-state switch: the "Background" face when off, the "Checkmark" face when on; a tap or the
// end of a drag toggles it and tells the binding by "OnSwitch". The gear, smoke, vertical-flight
// and wing-fold switches build on it with their own interlocks.
#pragma once

#include "cockpit/SingleControlManager.h"

class SingleControlManager_Switch : public SingleControlManager {
public:
    engine::Ref<engine::Widget> backgroundWidget, checkmarkWidget;
    bool startChecked = false;

    void Awake() override;
    bool Checked() const { return _checked; }
    void SetChecked(bool value);
    virtual void RevealWidget();
    virtual void OnSwitchClick();
    void OnDragEnd() { OnSwitchClick(); }
    void setAlpha(float alpha) override;
    void setEvidence(float e, const std::string& verb) override;

protected:
    // Toggles and sends "OnSwitch".
    void Toggle();
    // Plays the control's own sound (a refusal), when it has one.
    void PlayOwnClip();
    bool applyStartChecked_ = true;

private:
    bool _checked = true;
};
