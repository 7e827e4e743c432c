// The altitude readout's text.
#include "cockpit/instruments/GUI_CurrentAltidute_Label.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/TextFormat.h"

// Metres become whole feet once, then the mode picks the part to show: 12,345 ft reads "12345",
// "12" or "345".
std::string GUI_CurrentAltidute_Label::Text(float metres, AltitudeMode mode) {
    const long ft = instruments::Truncated(instruments::Feet(metres));
    switch (mode) {
        case AltitudeMode::Total: return std::to_string(ft);
        case AltitudeMode::Kilo: return std::to_string(ft / 1000);
        // Padding keeps the leading zeros, so 12,045 ft shows as 12 and 045.
        case AltitudeMode::Kilo_Part: return engine::Format(engine::Culture::Invariant(), "{0:000}", ft % 1000);
    }
    return "";
}

void GUI_CurrentAltidute_Label::UpdateEvery() {
    if (StateManager* s = instruments::Telemetry()) WriteIfChanged(Text(s->Altitude, Mode));
}
