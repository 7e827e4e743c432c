// Clearing and the diagnostic text of the guidance record.
#include "world/TW_NavigationState.h"

#include "engine/TextFormat.h"

// Resets the fields that name and locate a target, and formats the record as one line of text.
void TW_NavigationState::ClearTarget() {
    IsAirport = false;
    VAngle = HAngle = 0;
    Orientation = Position = engine::Vec3(0);
    Ident.clear();
    Description.clear();
    Distance = Heading = 0;
}

// Placeholders go by argument index, so {7} prints Ident first; 70 m/s shows as about 136 knots.
std::string TW_NavigationState::ToString() const {
    return engine::Format(
        "[Target:{7} ILSState:isAirportIstantiate:{6} inRange:{0} isAlignedForLanding:{5} vAngle:{1} hAngle:{2} "
        "TargetSpeed:{3:0} TargetAlt:{4:0} ]",
        isInRange, VAngle, HAngle, targetSpeed / 0.514444f, targetAltitude / 0.3048f, isAlignedForLanding,
        isILSAvailable, Ident);
}
