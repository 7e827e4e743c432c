// The altitude tape's values.
#include "cockpit/instruments/GUI_Ruler_Alt.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"

// Supplies the altitude tape from the level's telemetry, read afresh on each call; 1000 m gives
// 3280 whole feet, while the target keeps its fraction.
float GUI_Ruler_Alt::getValue() {
    StateManager* s = instruments::Telemetry();
    return s ? static_cast<float>(instruments::Truncated(instruments::Feet(s->Altitude))) : 0.0f;
}

float GUI_Ruler_Alt::getTargetValue() {
    StateManager* s = instruments::Telemetry();
    return s ? instruments::Feet(s->TargetAlt) : 0.0f;
}
