// A picture that fades with the show state.
#pragma once

#include "cockpit/SingleControlManager.h"

class SingleControlManager_Sprite : public SingleControlManager {
public:
    engine::Ref<engine::Widget> backgroundWidget;

    void setAlpha(float alpha) override;

protected:
    void RevealWidgets() override {
        if (!backgroundWidget) backgroundWidget.Reset(Child("Background"));
    }
};
