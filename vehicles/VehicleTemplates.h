// The resource templates of the jets ("Aircrafts/HAR/...", "Aircrafts/F35/..." with their shadow
// and cockpit).
#pragma once

#include <string>

class VehicleTemplates {
public:
    VehicleTemplates() = delete;

    // Registers every template of this file, the helicopters', the ships' and the effects'; safe
    // to call again.
    static void Register();
};
