// The resource templates of the jets ("Aircrafts/HAR/...", "Aircrafts/F35/..." with their shadow
// and cockpit) and of the explosion every crash leaves behind.
#pragma once

#include <string>

class VehicleTemplates {
public:
    VehicleTemplates() = delete;

    // Registers every template of this file, the helicopters' and the ships'; safe to call again.
    static void Register();

    static constexpr const char* kExplosion = "Explosions/BasicExplosion";
    static constexpr float kExplosionLifetime = 10;  // s before the explosion object is removed
};
