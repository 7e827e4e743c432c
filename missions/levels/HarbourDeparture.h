// A ship's departure from its naval berth behind a guide ship, as the harbour-leaving missions
// of every base play it: the ship afloat by its berth while the harbour's ground loads, moored at
// the dock point once it is there, and the guide ship "PIL" waiting ahead to lead the way out.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "missions/levels/MissionPattern.h"

class Level;
class TrajectoryControllerSimple;

class HarbourDeparture {
public:
    HarbourDeparture() = delete;

    static constexpr const char* kGuideName = "PIL";
    static constexpr float kGuideSpeed = 6;       // m/s while the ship casts off and catches up
    static constexpr float kGuideFastSpeed = 16;  // m/s once the way out is clear

    struct Harbour {
        const char* mission;       // for the log: "mission 0101"
        WorldPlace berth;          // the dock point "DK1", near enough to wait by while it loads
        float berthHeading;        // degrees a ship moored there points
        engine::Vec3 berthOffset;  // the ship in the dock point's frame, at sea level
        engine::Vec3 guideStart;   // where the guide ship waits, in the dock point's frame
        std::span<const WorldPlace> exit;  // the guide ship's way out, in order
    };

    // At creation, once the world is loaded: the sea, the ship floating by its berth.
    static void WaitAtSea(Level& level, const Harbour& harbour);
    // With the intro, once the harbour's ground has brought the dock point: the ship at its berth,
    // the step `awayStep` moving away from the dock point, and the guide ship on its path (made
    // once); false (logged) without the dock point.
    static bool TakeBerth(Level& level, const Harbour& harbour, size_t awayStep,
                          engine::Ref<TrajectoryControllerSimple>& guide);

private:
    static TrajectoryControllerSimple* AddGuideShip(const Harbour& harbour, engine::SceneObject& berth);
};
