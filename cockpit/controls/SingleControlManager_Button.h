// A plain button control: its "Background" button takes part in fading, highlight and enabling.
#pragma once

#include "cockpit/SingleControlManager.h"

namespace engine {
class Button;
}

class SingleControlManager_Button : public SingleControlManager {
public:
    engine::Ref<engine::Button> backgroundWidget;

    void setIsControlEnabled(bool enabled) override;

protected:
    void RevealWidgets() override;
};
