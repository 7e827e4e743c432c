// The carrier's night lights and its landing aid, built onto the ship by the carrier template.
#pragma once

namespace engine {
class SceneObject;
}

namespace DeckLights {

// Onto the ship, placed after its deck collider "ponte" and its markers "RunwayStart" and
// "RunwayEnd" (the landing runway's centre line) and "IslandFace" (the island's deck side):
// light groups lit at night, "DeckEdgeLights" (white along the deck's edges), "RunwayLights" (the
// centre line and the stern's drop line) and "IslandFloodLights"; and the landing aid
// "LandingAid" on the port side, a datum bar and the centre light a pilot lines up, by day too.
// Without the deck collider nothing is built.
void Build(engine::SceneObject& ship);

}  // namespace DeckLights
