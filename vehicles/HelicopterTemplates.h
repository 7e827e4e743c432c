// The helicopters' templates: "Aircrafts/AB212/..." and "Aircrafts/EH101/..." (the airframe, its
// shadow and its cockpit).
#pragma once

class HelicopterTemplates {
public:
    HelicopterTemplates() = delete;
    // Registers the templates; safe to call again.
    static void Register();
};
