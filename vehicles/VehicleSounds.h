// The clips and gains of each vehicle's sound sources, by vehicle id, for the vehicle templates.
#pragma once

#include <string>

class AircraftAudio;

namespace VehicleSounds {

// Sets every clip and gain of the vehicle's audio component; an unknown id gets the jet set.
// A clip missing from the data becomes silence of its length, so every source still exists.
void Apply(AircraftAudio& audio, const std::string& vehicleId);

}  // namespace VehicleSounds
