// A ship's homecoming to a berth, shared by the levels that end a voyage at a harbour's pier: the
// two-step table (steer for the berth "DK1", moor there), the start on the water at a given
// place and the berth's marker once the harbour has loaded.
#pragma once

#include <string>
#include <vector>

#include "missions/levels/SeaScenery.h"

class Level;
struct MissionRow;

class BerthArrival {
public:
    BerthArrival() = delete;

    static constexpr const char* kBerth = "DK1";

    // Steer within 100 m of the berth, then moor: the texts are those of the first homecoming.
    static std::vector<MissionRow> Table();
    // After the level's base creation: the world at the play item's airport, the sea the ship
    // floats on and the start pose on the water at `start`; false when the world did not load.
    static bool SetUp(Level& level, const SeaScenery::Place& start);
    // The berth tagged for the navigation and the markers; without the harbour's piers the level
    // brings a pier of its own. `who` names the level in the warning.
    static void MarkTheBerth(Level& level, const std::string& who);
};
