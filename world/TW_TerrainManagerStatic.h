// The terrain of a level scene that brings its own ground: loads at once at the scene's fixed
// coordinate, places its targets' extra objects and clouds, and turns a vehicle that strays out
// of the inner square back towards the centre behind a screen fade.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/TW_Rect.h"
#include "world/TW_TerrainModeManager.h"

namespace engine {
class SceneObject;
}

class TW_TerrainManagerStatic : public engine::Behaviour, public TW_TerrainModeManager {
public:
    TW_TerrainManagerStatic();

    engine::Ref<engine::SceneObject> HDTerrain, HDElements, CloudsTransform;  // only the clouds are used
    float StaticLatitude_ = 0, StaticLongitude_ = 0;  // the scene origin's coordinate
    float InnerLimit = 125000;                        // metres: side of the inner square
    bool Loaded = false;
    bool isLoading = false;
    std::string TerrainHDName;
    float Latitude = 0, Longitude = 0;
    float m_per_deg_lat = 0, m_per_deg_lon = 0;
    TW_Rect InnerRect;  // scene x (as x) and z (as y)
    bool fading = false;

    void LoadWorld(IUpdateProgress* updateProgress) override;
    void Unload() override {}
    bool IsLoading() const override { return isLoading; }
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude) const override;
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const;
    float StaticLatitude() const override { return StaticLatitude_; }
    float StaticLongitude() const override { return StaticLongitude_; }
    void CheckOut() override;
    void FadeEnd();

    void FixedUpdate() override;
};
