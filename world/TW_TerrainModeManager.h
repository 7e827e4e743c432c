// What the world manager asks of the terrain manager of each mode (standard, polar,
// high-detail, static): load around the current position, unload, report loading, place coordinates.
#pragma once

#include "engine/Math.h"

class IUpdateProgress;

class TW_TerrainModeManager {
public:
    virtual ~TW_TerrainModeManager() = default;

    // Starts loading around the world manager's current position; the receiver may be null.
    virtual void LoadWorld(IUpdateProgress* updateProgress) = 0;
    virtual void Unload() = 0;
    virtual bool IsLoading() const = 0;
    // Scene position of a coordinate at height 0.
    virtual engine::Vec3 WorldPositionFromCoords(float latitude, float longitude) const = 0;

    // A static scene's fixed coordinate and its exit test; other modes keep the defaults.
    virtual float StaticLatitude() const { return 0; }
    virtual float StaticLongitude() const { return 0; }
    virtual void CheckOut() {}
};
