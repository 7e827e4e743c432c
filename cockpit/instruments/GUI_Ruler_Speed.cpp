// The speed tape's values.
#include "cockpit/instruments/GUI_Ruler_Speed.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"

// Supplies the speed tape from the level's telemetry, converting metres per second to knots with
// the fraction kept, or 0 without telemetry.
float GUI_Ruler_Speed::getValue() {
    StateManager* s = instruments::Telemetry();
    return s ? instruments::Knots(s->Speed) : 0.0f;
}

float GUI_Ruler_Speed::getTargetValue() {
    StateManager* s = instruments::Telemetry();
    return s ? instruments::Knots(s->TargetSpeed) : 0.0f;
}
