// The high-detail terrain of a naval-base zone: the zone's pieces instantiated one a frame, then
// its element set; the scene stays fixed inside the zone (no floating origin).
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/TW_TerrainModeManager.h"

class IUpdateProgress;
namespace engine {
class Component;
class SceneObject;
}

class TW_TerrainManagerHD : public engine::Behaviour, public TW_TerrainModeManager {
public:
    engine::Ref<engine::SceneObject> HDTerrain, HDElements, CloudsTransform;
    bool Loaded = false;
    bool isLoading = false;
    std::string TerrainHDName;
    float Latitude = 0, Longitude = 0;  // the zone's centre, at the scene origin
    int Parts = 0;
    float m_per_deg_lat = 0, m_per_deg_lon = 0;
    int index = 0;  // pieces instantiated so far
    std::vector<engine::Ref<engine::SceneObject>> HDTerrains;

    void LoadWorld(IUpdateProgress* updateProgress) override;
    void Unload() override;
    bool IsLoading() const override { return isLoading; }
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude) const override;
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const;

    // "tworld/HD/{zone}/Terrain{nn}", nn from 01.
    static std::string PieceName(const std::string& zone, int number);
    static std::string ElementsName(const std::string& zone);
    // Metres per degree of latitude and of longitude at a latitude, on the local flat plane.
    static float MetresPerDegreeLatitude(float latitude);
    static float MetresPerDegreeLongitude(float latitude);
    // Drops the scene's clouds and scatters 1 + U(d·100 … d·200) new ones over 125 km square.
    static void ScatterClouds(engine::SceneObject* clouds);
    // The world manager's coordinates from the vehicle's place on the plane, unless replaying.
    static void TrackVehicle(float latitude, float longitude, float mPerDegLat, float mPerDegLon);

    // Builds the manager with its terrain, element and cloud parents under parent (sea level at 0).
    static TW_TerrainManagerHD& Create(engine::SceneObject& parent);

    void Update() override;
    void FixedUpdate() override;

private:
    void LoadElements();
    IUpdateProgress* progressReceiver() const;
    IUpdateProgress* updateProgress_ = nullptr;
    engine::Ref<engine::Component> updateProgressOwner_;
    bool updateProgressIsComponent_ = false;
};
