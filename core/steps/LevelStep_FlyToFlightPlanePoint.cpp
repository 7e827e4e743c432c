// Reaching a point of a flight plan.
#include "core/steps/LevelStep_FlyToFlightPlanePoint.h"

#include "engine/Prefs.h"

// Arrival, tested by the base class, writes FlyPlaneIndex to the named preference; an empty name
// stores nothing.
LevelStep_FlyToFlightPlanePoint::LevelStep_FlyToFlightPlanePoint(std::string prefsSavePointName)
    : PrefsSavePointName(std::move(prefsSavePointName)) {}

void LevelStep_FlyToFlightPlanePoint::Reached() {
    if (!PrefsSavePointName.empty()) engine::Prefs::SetInt(PrefsSavePointName, FlyPlaneIndex);
}
