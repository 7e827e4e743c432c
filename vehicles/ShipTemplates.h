// The floating vehicles' templates ("Aircrafts/BRAMEL", "TIRNA", "LINDORMA", "LINDORMALOW" and
// "ZODIAC", each "/Aircraft", "/Shadow" and "/Cockpit"): the generated models with the hull's
// body, colliders, buoyancy boxes, sprays, sparks, mooring rope, rig and crew wired to them.
#pragma once

namespace ShipTemplates {

// Registers every ship template; safe to call again.
void Register();

}  // namespace ShipTemplates
