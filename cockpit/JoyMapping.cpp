// The mapping's description.
#include "cockpit/JoyMapping.h"

#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/input/Input.h"

namespace {
// Formats a mapping as one line of text, joining its type's name with its stored and current axis
// values.
const char* TypeName(JoyMappingType t) {
    switch (t) {
        case JoyMappingType::Brake: return "Brake";
        case JoyMappingType::Throttle: return "Throttle";
        case JoyMappingType::MultiThrootle: return "MultiThrootle";
        case JoyMappingType::Flap: return "Flap";
        case JoyMappingType::Rudder: return "Rudder";
    }
    return "";
}
}  // namespace

std::string JoyMapping::ToString() const {
    // The last number is the raw axis, without Invert, while JoyBinder stores lastValue after
    // inverting, so the two can differ in sign.
    return "[KeyMapping] " + AxisName + " (" + std::to_string(lastValue) + ") " + TypeName(MapType) + " " +
           (target ? target->name() : std::string("null")) + " " + std::to_string(engine::Input::GetAxis(AxisName));
}
