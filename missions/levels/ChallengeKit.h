// What the challenge levels and the special scenes share: the world around their base (an
// airport, or the carrier's waters), and the rows of their take-off and landing steps.
#pragma once

#include <string>
#include <vector>

#include "missions/levels/MissionTable.h"

namespace engine {
class SceneObject;
}

class Level;

namespace ChallengeKit {

// The base that stands for the carrier (the scene object "Carrier").
inline constexpr const char* kCarrier = "CAR";

// The world around the airport `base`, or around the default airport for the carrier (or no
// base); false (the level's StartError says why, and the level goes on without its world)
// for an airport the world does not know.
bool LoadWorld(Level& level, const std::string& base);
// A take-off level's start: still on the ground with the gear down, where the take-off step
// puts it (no random start in the air).
void GroundStart(Level& level);
// The take-off from `base`: the carrier's deck, or the airport's "TakeoffTag".
MissionRow TakeOff(const std::string& base);
// Flying to `base` and landing there: the carrier within 3 km, an airport within 5 km.
std::vector<MissionRow> FlyAndLand(const std::string& base);
// The same pair towards an airport whatever its name.
std::vector<MissionRow> FlyAndLandAirport(const std::string& airport);
// The endless free flight, towards `target` when it names one.
MissionRow FreeFlight(const std::string& target, const std::string& key = "msg_freeflight");

// The approach start astern of the carrier: 5 km behind it and 800 m to its right, 400 m over
// the ground, heading 9 degrees left of its course; with `moving` at the start speed.
void AsternOfCarrier(Level& level, bool moving);

// A named marker object over the airport `ident` (loaded with the world), turned along its
// runway, `side` metres to the runway's right, with the child "TakeoffTag" at the far end of the
// runway looking down it. Null (logged) for an airport the world does not know.
engine::SceneObject* AirportStandIn(engine::SceneObject& parent, const std::string& name, const std::string& ident,
                                    float side);

// The scene's object of that name, or else such a marker made under `parent`.
engine::SceneObject* FindOrMark(engine::SceneObject& parent, const std::string& name, const std::string& ident, float side);

}  // namespace ChallengeKit
