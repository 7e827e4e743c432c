// The fuel setting of a vehicle: a fraction of the load range, cached and stored per vehicle.
#include "core/AircraftItem.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"

using engine::Prefs;

// Converts a vehicle's fuel load between kilograms and a 0..1 setting, where 0 is the minimum load
// and 1 the maximum. The setters change only the cached value, and SaveSettingFuel stores it.
// GetSettingFuel reads the store only while the cache holds -1.
float AircraftItem::GetFuelKg(float setting) const {
    return MinFuelKg() + (MaxFuelKg() - MinFuelKg()) * setting;
}

float AircraftItem::DefaultSettingFuel() const {
    if (ExternalFuel == 0) return 1;
    float range = MaxFuelKg() - MinFuelKg();
    if (range <= 0) return 1;
    // With 7000 kg internal and 3000 kg external the range is 1400 to 10000 kg: 6.51 rounds to 7,
    // and 7 / 11 gives 0.636, about 6873 kg.
    int r = engine::RoundToInt(10 * (InternalFuel - MinFuelKg()) / range);
    return r / 11.0f;
}

float AircraftItem::GetSettingFuel() {
    if (currentSettingFuel != -1) return currentSettingFuel;
    float def = DefaultSettingFuel();
    float stored = Prefs::GetFloat(FuelKey(), def);
    // A damaged store must not hand the vehicle a load outside its tanks.
    if (!std::isfinite(stored) || stored < 0 || stored > 1) {
        engine::Log::Warning("Fuel setting " + FuelKey() + " out of range, default used");
        stored = def;
    }
    currentSettingFuel = stored;
    return currentSettingFuel;
}

void AircraftItem::SetSettingFuel(float setting) { currentSettingFuel = setting; }

void AircraftItem::SetSettingFuelKg(float kg) {
    float lo = MinFuelKg(), hi = MaxFuelKg();
    if (kg < lo)
        currentSettingFuel = 0;
    else if (kg > hi || hi <= lo)
        currentSettingFuel = 1;
    else
        currentSettingFuel = (kg - lo) / (hi - lo);
}

// Writes the cache as it stands, so the setting must have been read or set first.
void AircraftItem::SaveSettingFuel() { Prefs::SetFloat(FuelKey(), currentSettingFuel); }

float AircraftItem::GetSettingFuelKg() { return MinFuelKg() + GetSettingFuel() * (MaxFuelKg() - MinFuelKg()); }

// External tanks are needed only above the full internal load; an exact fill does not count.
bool AircraftItem::HasFuelTanks(float setting) const { return InternalFuel < GetFuelKg(setting); }

bool AircraftItem::HasSettingFuelTanks() { return HasFuelTanks(GetSettingFuel()); }
