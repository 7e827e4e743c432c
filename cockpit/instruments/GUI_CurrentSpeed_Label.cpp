// The speed readout's text.
#include "cockpit/instruments/GUI_CurrentSpeed_Label.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"

// The speed becomes whole knots and is written only on a change; without telemetry the old text
// stays.
void GUI_CurrentSpeed_Label::UpdateEvery() {
    if (StateManager* s = instruments::Telemetry())
        WriteIfChanged(std::to_string(instruments::Truncated(instruments::Knots(s->Speed))));
}
