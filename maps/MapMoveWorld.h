// The world map's pan controller: two copies of the world quad side by side, so the map wraps
// across the date line without an edge.
#pragma once

#include "maps/MapMove.h"

class MapDetail;

class MapMoveWorld : public MapMove {
public:
    engine::Ref<engine::SceneObject> Map2;  // the second copy, one map width beside Map1
    engine::Ref<MapDetail> mapDetail;       // told every frame whether the map moves

    void SetOffset(engine::Vec2 offset) override;
    // Pins far off either side of the screen move one map width, onto the copy in view.
    void RepositionDoubleMap() override;
    // "MapMoveWorld_x" and "MapMoveWorld_y": the last non-zero pan step, kept for a later session.
    static constexpr const char* kPrefX = "MapMoveWorld_x";
    static constexpr const char* kPrefY = "MapMoveWorld_y";
};
