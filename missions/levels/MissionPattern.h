// What the concrete levels share beyond their tables: the world loaded at the play item's airport,
// the berth start, the relative random start around a reference object, the pinning of the
// vehicle to a spot on a moving ship, and the scene a level places: named places in the world, the
// carrier at sea and the cut-scenes it plays during its steps.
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

// A named place of a level's scene, at a real latitude and longitude (degrees) and a height (m).
struct WorldPlace {
    const char* name;
    float latitude, longitude, altitude;
};

class MissionPattern {
public:
    // The selected play item's airport identifier; empty without a play item.
    static std::string PlayItemAirport();

    // Starts the world database (once) and loads the world around the first airport whose Ident
    // equals ident, the vehicle waiting in its middle. An unknown airport loads nothing: the
    // level's StartError names it and false is returned.
    static bool LoadWorldAtAirport(Level& level, const std::string& ident);

    // The fixed start pose of the level template: the vehicle at (StartX, StartY, StartZ) facing
    // StartRotationY, put there again on every call (intro set-up or start of play).
    static void PlaceAtStartPose(Level& level);
    // A ship's start at its berth: moored after the base start of play.
    static void Moor(Level& level);
    // The sea ("Ocean") under the level's world, once: the water a ship floats on and the surface
    // that stops what falls into it.
    static void AddSea(Level& level);
    // A ship's hull floats on the waves by itself: the sea's box, which stops what falls into
    // the water, would hold it up like a quay, so a ship's level switches it off.
    static void LetShipFloat();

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

    // The scene point of a place; zero without a world.
    static engine::Vec3 PointOf(const WorldPlace& place);
    // An object named after the place, under the world's air node (so the floating origin carries
    // it), with a target tag of its name; null without a world.
    static engine::SceneObject* AddPlace(const WorldPlace& place);
    // The level's carrier moved to open water at the place (its height ignored), heading along
    // `heading` degrees; its path runs ahead from there; tagged "CAR" for the steps. False
    // (logged) without a carrier or world.
    static bool PlaceCarrier(Level& level, const WorldPlace& place, float heading);
    // Puts the object on the terrain below it, `above` metres up; false while no ground is there.
    static bool SetOnGround(engine::SceneObject& o, float above = 0);

    // A cut-scene of the level's steps: a switched-off child `name` of the level playing the
    // script resource `script` when a cinematic step switches it on.
    static engine::SceneObject& AddSequence(Level& level, const std::string& name, const std::string& script);
    // A script of the level's data; a missing file gives `fallback`.
    static std::string Script(const std::string& resource, const std::string& fallback);

    // A start in flight: the level template's pose at the place, heading for the point (set at
    // creation); then, at the intro set-up, the vehicle put there moving forward at StartSpeed.
    // (The world's loading ends by centring the world on the vehicle, so a start away from the
    // middle is made once it has loaded.)
    static void SetStartInFlight(Level& level, const WorldPlace& from, const engine::Vec3& toward);
    static void PlaceInFlight(Level& level);
};
