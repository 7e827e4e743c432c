// The speed to hold.
#include "cockpit/instruments/GUI_Target_Speed_Label.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"

// Writes whole knots, so 100 m/s reads 194; without telemetry the label keeps its last text.
void GUI_Target_Speed_Label::UpdateEvery() {
    if (StateManager* s = instruments::Telemetry())
        Write(std::to_string(instruments::Truncated(instruments::Knots(s->TargetSpeed))));
}
