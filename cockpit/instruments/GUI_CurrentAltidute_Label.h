// The altitude readout in feet: whole, thousands only, or the hundreds part after them (a
// two-part display with large thousands and small hundreds).
#pragma once

#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

enum class AltitudeMode { Total = 0, Kilo = 1, Kilo_Part = 2 };

class GUI_CurrentAltidute_Label : public GUI_UpdateEvery_Label {
public:
    AltitudeMode Mode = AltitudeMode::Total;

    static std::string Text(float metres, AltitudeMode mode);
    void UpdateEvery() override;
};
