// The traffic a mission level can place: the jets' wingman models, a traffic airliner, a ship
// on a path that says "FollowEnd" at its end, an airliner flying a circuit, and the parachute
// a failing aircraft drops.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}
class TrajectoryControllerSimple;

namespace TrafficTemplates {

inline constexpr const char* kHarWingman = "Aircrafts/HAR/Wingman";
inline constexpr const char* kF35Wingman = "Aircrafts/F35/Wingman";
// The display team's jet, as the airshow's recorded wingmen fly it.
inline constexpr const char* kDisplayWingman = "Aircrafts/KX5QA/Wingman";
// A traffic airliner with an aircraft path follower and no path yet (the level gives it one).
inline constexpr const char* kAirliner = "Traffic/Airliner";
// A destroyer under way along a 6 km path; its last point sends "FollowEnd".
inline constexpr const char* kShipOnPath = "Traffic/ShipOnPath";
// An airliner flying a closed 8 by 3 km circuit 600 m above its placement, at 120 m/s.
inline constexpr const char* kAirlinerCircuit = "Traffic/AirlinerCircuit";
inline constexpr float kCircuitHeight = 600;  // m above the circuit's placement
inline constexpr const char* kParachute = "Elements/Parachute";

// The names of the ship's and the airliner's objects inside the path templates.
inline constexpr const char* kShipName = "TrafficShip";
inline constexpr const char* kShipPathName = "ShipPath";
inline constexpr const char* kAirlinerName = "TrafficAirliner";
inline constexpr const char* kCircuitName = "AirlinerCircuit";

void Register();

// A ship under `parent` (at its origin) that follows `path` at `speed` m/s: the model file (a grey
// hull of `length` m where it is missing), a hull obstacle, the contact the path's points look
// for and its replay. Returns its path follower.
TrajectoryControllerSimple& AddShip(engine::SceneObject& parent, const std::string& name, const std::string& model,
                                    float length, engine::SceneObject& path, float speed);

}  // namespace TrafficTemplates
