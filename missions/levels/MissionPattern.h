// What the concrete levels share beyond their tables: the world loaded at the play item's airport,
// the berth start, the relative random start around a reference object and the pinning of the
// vehicle to a spot on a moving ship.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class Random;
class SceneObject;
class Transform;
}  // namespace engine

class Level;
struct ChallengerRelativePosition;

class MissionPattern {
public:
    // The selected play item's airport identifier; empty without a play item.
    static std::string PlayItemAirport();

    // Starts the world database (once) and loads the world around the first airport whose Ident
    // equals ident. An unknown airport loads nothing: the level's StartError names it and false
    // is returned.
    static bool LoadWorldAtAirport(Level& level, const std::string& ident);

    // The fixed start pose of the level template: the vehicle at (StartX, StartY, StartZ) facing
    // StartRotationY, put there again on every call (intro set-up or start of play).
    static void PlaceAtStartPose(Level& level);
    // A ship's start at its berth: moored after the base start of play.
    static void Moor(Level& level);

    // Ship departures: the vehicle at its own RefuelOffset taken in the frame of the object named
    // berth ("DK1"), with the berth's angles; false (logged) without the berth.
    static bool BerthStart(Level& level, const std::string& berth = "DK1");

    // The draw of a relative random start: a whole bearing of 140 to 219 degrees, a distance
    // between distanceMin and distanceMax (negative: behind the bearing), a whole heading offset
    // of -20 to 19 degrees, then the height from `altitude`, in that order.
    static ChallengerRelativePosition DrawRelativeStart(engine::Random& random, float distanceMin, float distanceMax,
                                                        const std::function<float(engine::Random&)>& altitude);
    // Draws a start with the global random source and puts the vehicle there in flight, relative
    // to the object named reference; false (logged) when the scene has no such object.
    static bool RelativeRandomStart(Level& level, const std::string& reference, float distanceMin, float distanceMax,
                                    const std::function<float(engine::Random&)>& altitude);

    // Pinning to a moving spot: the vehicle's position in the spot's frame (its heading turned to
    // 0, pitch and roll kept), then, each physics step, the vehicle put back at that point.
    static engine::Vec3 PinOffset(Level& level, engine::Transform& spot);
    static void Pin(Level& level, engine::Transform& spot, const engine::Vec3& offset);

    // The level's message handlers. "FollowEnd": the follow-end text on the message bar for 8 s,
    // never during a replay. "FollowCompleted": completes a current follow step, nothing else.
    static void FollowEnd(Level& level, const std::string& key);
    static void FollowCompleted(Level& level);
    static constexpr float kFollowEndSeconds = 8;
};
