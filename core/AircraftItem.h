// One vehicle of the catalogue, with the player's chosen fuel load kept per vehicle.
#pragma once

#include <string>

class AircraftItem {
public:
    std::string ID;
    std::string Name;
    std::string Description;
    std::string Details;  // specification sheet in the UI markup
    bool CarrierEnabled = true;
    bool Vertical = false;
    float EmptyWeight = 14500;  // kg
    float InternalFuel = 7000;  // kg
    float ExternalFuel = 3000;  // kg
    bool isNew = false;
    bool isShip = false;
    // Chosen load as a fraction between the minimum and the maximum; -1 until read from the store.
    float currentSettingFuel = -1;

    // The lightest load the fuel page offers is a fifth of the internal tanks; the heaviest fills
    // the external tanks too.
    float MinFuelKg() const { return InternalFuel / 5; }
    float MaxFuelKg() const { return InternalFuel + ExternalFuel; }
    // The preference key of this vehicle's fuel setting ("HAR_Fuel").
    std::string FuelKey() const { return ID + "_Fuel"; }

    float GetFuelKg(float setting) const;
    // The cached setting, read once from the store (default: the full internal tanks, rounded to
    // a tenth of the range and spread over eleven steps).
    float GetSettingFuel();
    void SetSettingFuel(float setting);
    void SetSettingFuelKg(float kg);
    void SaveSettingFuel();
    float GetSettingFuelKg();
    bool HasFuelTanks(float setting) const;
    bool HasSettingFuelTanks();

    // The setting used when nothing is stored.
    float DefaultSettingFuel() const;
};
