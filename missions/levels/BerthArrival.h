// A ship's homecoming to a berth, shared by the levels that end a voyage at a harbour's pier: the
// two-step table (steer for the berth "DK1", moor there), the start on the water at a given
// place and the berth's marker once the harbour has loaded.
#pragma once

#include <string>
#include <vector>

#include "missions/levels/SeaScenery.h"

namespace engine {
class SceneObject;
}

class Level;
struct MissionRow;

class BerthArrival {
public:
    BerthArrival() = delete;

    static constexpr const char* kBerth = "DK1";

    // Steer within 100 m of the berth, then moor, with the start messages `keys`_01 and
    // `keys`_02: by default the texts of the first homecoming.
    static std::vector<MissionRow> Table(const std::string& keys = "taranto08");
    // Before the base creation: no random start, the ship stopped with its engines idle, and
    // the ship cut-scenes.
    static void Prepare(Level& level);
    // After the level's base creation: the world at the play item's airport, the sea the ship
    // floats on and the start pose on the water at `start`; false when the world did not load.
    static bool SetUp(Level& level, const SeaScenery::Place& start);
    // The berth tagged for the navigation and the markers; without the harbour's piers the level
    // brings a pier of its own. `who` names the level in the warning. Null without a berth.
    static engine::SceneObject* MarkTheBerth(Level& level, const std::string& who);
    // Once the world has loaded, before the briefing: the berth marked (the fly-to step's target
    // object with `berthObject`, as the harbour's piers stream in with the world after the level
    // is built), and the ship at its start pose, where it waits through the briefing and the
    // intro.
    static void WorldLoaded(Level& level, const std::string& who, bool berthObject);
};
