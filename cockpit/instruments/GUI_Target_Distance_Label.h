// The distance to the navigation target in nautical miles, to a tenth.
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

namespace engine {
class Culture;
}

class GUI_Target_Distance_Label : public GUI_UpdateEvery_Label {
public:
    static std::string Text(float metres, const engine::Culture& culture);
    void UpdateEvery() override;
};
