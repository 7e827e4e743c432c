// The touchdown measurement the landing competitions share: a live distance while flying, then
// the distance at the first ground contact, held for the rest of the level.
#pragma once

#include <string>

#include "engine/Math.h"

class Level;

class CompetitionMeasure {
public:
    enum class Live { KeepLast, BlankOutside };

    // Measured once; a separate flag because a touchdown right on the mark measures 0 m.
    bool touchedDown = false;
    float distance = 0;

    // One frame: `target` is the mark, `limit` the live range in metres; `threeD` measures the
    // touchdown in three dimensions (runway and pad) instead of across the ground (carrier).
    void Frame(Level& level, const engine::Vec3& target, float limit, Live live, bool threeD);

    static float Horizontal(const engine::Vec3& a, const engine::Vec3& b);
    // The on-screen control "Score" with its readout, added at the top of the level's controls
    // when the layout has none.
    static void EnsureReadout(Level& level);
    // The readout on the control "Score": the level's score in that format and unit.
    static void Readout(Level& level, const char* format, const std::string& unit);
};
