// The night lights of a runway: white edge halos both sides, green thresholds, red ends, and a
// rabbit of stepping halos running in towards each threshold for a vehicle on approach; all in one
// light group, so they light together at night on the tiers that show them.
#pragma once

namespace engine {
class SceneObject;
}
struct World_runway;
class LightsGroup;

namespace RunwayLights {

inline constexpr float kEdgeSpacing = 60;   // m between edge lights
inline constexpr float kRabbitLength = 600; // m of approach the rabbit runs over
inline constexpr int kRabbitSteps = 12;

// Lights a strip `length` metres long and `width` wide centred on the runway's offset along its
// heading, under a new child "RunwayLights" of `parent`; gives the group.
LightsGroup& Build(engine::SceneObject& parent, const World_runway& runway, float length, float width);

}  // namespace RunwayLights
