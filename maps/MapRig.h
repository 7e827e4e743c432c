// Builds the map rigs of a level scene: the in-flight map and the head-up mini map, each an
// orthographic camera over a map quad on the map layer, far below the world, and the pin templates.
#pragma once

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine
class MapDetail;
class MapHud;
class MapInGame;
class MapManager;
class MapMove;
class MapMoveWorld;
class TW_WaypointRender;

class MapRig {
public:
    MapRig() = delete;
    static constexpr int kLayer = 19;
    // Under the terrain near the origin: close enough for the float precision the pins' small
    // sizes need (far away, positions round to whole 1/64 units). The world's cameras never draw
    // the map layer: the rigs take it out of every other camera's mask each frame.
    static constexpr float kDepth = -1000;
    // A camera that draws only the map layer is a map camera.
    static bool IsMapCamera(const engine::Camera& camera);

    // Inactive until the in-flight page shows it.
    static MapInGame& BuildInGame(engine::Scene& scene);
    static MapHud& BuildHud(engine::Scene& scene);

    // The world map of the route page: two copies of the world picture side by side, 4 units
    // wide and 2.625 high each, the detail layer, the route line and the route's point icons.
    // Inactive until the page shows it.
    struct WorldMap {
        engine::SceneObject* root = nullptr;
        engine::SceneObject* map1 = nullptr;
        MapManager* manager = nullptr;
        MapMoveWorld* move = nullptr;
        MapDetail* detail = nullptr;
        TW_WaypointRender* waypoints = nullptr;
    };
    static WorldMap BuildWorld(engine::Scene& scene);
    // The world picture made at setup ("tworld/menu/world"), as a texture; open sea when missing.
    static const char* WorldTexture();
    static constexpr const char* kWorldImage = "tworld/menu/world";
    static constexpr float kWorldWidth = 4, kWorldHeight = 2.625f;
    // The in-flight maps show the world picture around their block's own picture; it is laid
    // under the block again whenever the block's centre changes, and hidden on a polar map.
    static void PlaceWorldBackdrop(engine::SceneObject* map1, const MapMove& move, bool polar);
    static constexpr const char* kBackdrop = "WorldBackdrop";
    // The pin templates "tworld/menu/pins/..." of the in-flight map, and the map materials' textures.
    static void RegisterTemplates();
    // The vehicle the maps follow: the level's, else the one the world manager carries.
    static engine::SceneObject* Vehicle();
    // Its heading in degrees; 0 without a vehicle.
    static float VehicleYaw();
    static constexpr const char* kIconAtlas = "tworld/menu/navicons";
    static constexpr const char* kAirportSymbol = "tworld/menu/airport";
};
