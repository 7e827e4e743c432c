// Navigation-point icons.
#include "maps/TW_WaypointRender.h"

using namespace engine;

const std::array<TW_WaypointRender::Icon, 7>& TW_WaypointRender::Icons() {
    static const std::array<Icon, 7> table{{
        {{0.75f, 0.125f}, {0.875f, 0.25f}, 1},    // fixes, intersections, reporting points
        {{0.875f, 0}, {1, 0.125f}, 1.5f},          // waypoints and the inserted route points
        {{0.875f, 0.125f}, {1, 0.25f}, 0.75f},     // unused by any point type
        {{0, 0}, {0.5f, 0.5f}, 4},                 // VORTAC, VOR/TACAN
        {{0, 0.5f}, {0.5f, 1}, 4},                 // VOR and its kinds
        {{0.75f, 0.25f}, {1, 0.5f}, 2},            // NDB and its kinds
        {{0.5f, 0.25f}, {0.75f, 0.5f}, 2},         // TACAN
    }};
    return table;
}

void TW_WaypointRender::AddWayPoint(int iconId, Vec3 position, float sizex, float sizey) {
    if (iconId < 1 || iconId > 7) return;
    const Icon& icon = Icons()[static_cast<size_t>(iconId - 1)];
    AddQuad(position, Vec3(-sizex * icon.size, 0, 0), Vec3(0, sizey * icon.size, 0), false, icon.uvStart, icon.uvEnd);
}
