// The world around the vehicle: picks the terrain mode, keeps the 2 x 2 quadro block with its
// height buffer and the airports, buildings and weathers in it, converts coordinates to scene
// positions, and carries out the floating origin when the terrain scrolls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainMode.h"
#include "world/TW_WorldPart.h"

namespace engine {
class Scene;
class SceneObject;
}
class IUpdateProgress;
class TW_TerrainManager;
class TW_TerrainModeManager;
class TW_Weather;

class TW_WorldManager : public engine::Behaviour {
public:
    TW_WorldManager();
    ~TW_WorldManager() override;

    // The live world manager, or null.
    static TW_WorldManager* instance();

    // The settings image (one pixel per quadro); read from "tworld/heights/settings" when the
    // scene sets none.
    std::optional<engine::Image> settings;
    // Air objects and reference points: everything under it moves with the floating origin.
    engine::Ref<engine::SceneObject> Airs;
    engine::Ref<TW_TerrainManager> TerrainManager;
    // The other modes' managers (behaviours that also implement TW_TerrainModeManager); a scene
    // that holds a static manager always uses the static mode.
    engine::Ref<engine::Behaviour> TerrainManagerPolar, TerrainManagerHD, TerrainManagerStatic;

    TW_TerrainMode TerrainMode = TW_TerrainMode::None;
    // The height buffer of the current block: 512 x 512, quadro (QuadroX, QuadroY) at the bottom left.
    engine::Image World{0, 0};
    float CurrentLatitude = 0, CurrentLongitude = 0;
    TW_WorldPart* CurrentWorldPart = nullptr;
    int QuadroX = 0, QuadroY = 0;
    int PxAbsQuadroStartX = 0, PxAbsQuadroStartY = 0;
    float MapCenterLongitude = 0, MapCenterLatitude = 0;
    float PoleHeading = 0;
    std::vector<engine::Ref<engine::SceneObject>> InstantiatedElements;
    TW_AirportList Airports;
    TW_WaypointList Waypoints;
    std::vector<std::shared_ptr<TW_Building>> Buildings;
    TW_WaypointList Elements;
    std::vector<std::shared_ptr<TW_Weather>> Weathers;
    std::vector<std::unique_ptr<TW_WorldPart>> WorldParts;
    const TW_ZoneHD* CurrentZoneHD = nullptr;

    int CurrentTextureSet() const { return CurrentWorldPart ? CurrentWorldPart->TextureSet : -1; }
    bool Polar() const { return TerrainMode == TW_TerrainMode::Polar; }
    float LatitudeHeight() const;
    float LongitudeWidth() const;
    bool IsLoading() const;

    void LoadWorld(float Latitude, float Longitude);
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude) const;
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const;
    void MoveWorldAirsDelta(const engine::Vec3& delta);
    void MoveWorldAirsDelta(const engine::Vec2& delta) { MoveWorldAirsDelta(engine::Vec3(delta.x, 0, delta.y)); }
    void Repos();
    void RefreshTerrainsSizeAndTextureSet();
    void AddAirElement(std::shared_ptr<TW_Waypoint> element, const std::string& resourceName, bool isVisibleInRadar,
                       float altitude);
    void RemoveElement(engine::SceneObject* element);

    // The vehicle and camera rig the floating origin moves: the active level's, unless a scene or a
    // test names them here.
    engine::Ref<engine::SceneObject> Vehicle, CameraRig;
    engine::SceneObject* ActiveVehicle() const;
    engine::SceneObject* ActiveCameraRig() const;
    // Fired with the shift just before the vehicle is moved by the floating origin, so whoever
    // keeps the vehicle's last position (the telemetry, the flight model) moves it by the same
    // amount and derives no jump in speed.
    static inline engine::Event<const engine::Vec3&> VehicleShifted;
    // Fired when a load switches the terrain mode, with the zone's id in a high-detail zone
    // (empty otherwise), so a headless run can say which ground it flies over.
    static inline engine::Event<TW_TerrainMode, const std::string&> TerrainModeChanged;
    // "terrain=HD zone=LIBG_HD", "terrain=Polar", "terrain=Standard", "terrain=Static".
    static std::string TerrainModeLine(TW_TerrainMode mode, const std::string& zone);

    // The height of the terrain (layer 15) below a scene point, or nullopt where there is none.
    static std::optional<float> GroundHeight(float x, float z);

    static float CalculatePixelFromLatitude(float latitude);
    static float CalculatePixelFromLongitude(float longitude);
    static float CalculateLatitudeFromPixel(float py);
    static float CalculateLongitudeFromPixel(float px);

    // The world of a level scene: the manager, the air node "Airs" and the standard, polar and
    // high-detail terrains.
    static TW_WorldManager& CreateWorld(engine::Scene& scene);
    // The templates the terrain loads by name ("tworld/scene/cloud"); called once at start-up.
    static void RegisterTemplates();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    TW_TerrainModeManager* Manager(TW_TerrainMode mode) const;
    engine::Behaviour* ManagerBehaviour(TW_TerrainMode mode) const;
    void SwitchMode(TW_TerrainMode mode);
    IUpdateProgress* OpenLoadingPage();
    bool owner_ = false;
};
