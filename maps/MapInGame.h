// The in-flight map: the streamed world picture around the vehicle with airports, cities,
// navigation points, the route and the vehicle; a tap on an airport or point makes it the
// player's target. Rebuilt when the terrain moves to another quadro block or mode.
#pragma once

#include <memory>
#include <string>

#include "core/utilities/UpdateEveryBase.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
class Label;
class MeshFilter;
class SceneObject;
class Texture;
}  // namespace engine
class MapManager;
class MapPin;
class TQuadsRender;
class TW_WaypointRender;
class TLineRender;

class MapInGame : public UpdateEveryBase {
public:
    engine::Ref<engine::SceneObject> Map;
    engine::MaterialPtr MapMercatorMaterial, MapPolarMaterial;
    engine::Ref<MapManager> ActiveMapManager;
    engine::Ref<engine::SceneObject> List;
    engine::Ref<TQuadsRender> AirportRender;
    engine::Ref<TW_WaypointRender> WaypointRender;
    engine::Ref<TLineRender> DirectionRender;
    engine::Ref<engine::Label> missionNaviLabel, customNaviLabel, currentCoordinate;
    engine::Ref<engine::MeshFilter> Airspace00, Airspace10, Airspace01, Airspace11;
    static inline engine::Ref<MapInGame> instance;
    int MapLayer = 19;
    int lastQuadroX = -1, lastQuadroY = -1;
    bool lastPolar = true;
    std::shared_ptr<MapPin> CustomPinSelection, MissionPinSelection;
    std::shared_ptr<MapPin> lastCustomPinSelection, lastMissionPinSelection;
    static constexpr size_t kMaxIcons = 7000;
    static constexpr const char* kWorldTexture = "maps/ingame/world";

    void LoadMapPins();
    void initializeMap(bool firstZoom);
    void UpdateEvery() override;
    void MapSelectionChanged(const std::shared_ptr<MapPin>& pin);
    void evidencePinAsCustomPinSelection(const std::shared_ptr<MapPin>& pin);
    void evidencePinAsMissionPinSelection(const std::shared_ptr<MapPin>& pin);
    void UpdateAirspace(int quadro_x, int quadro_y);
    // Marks the pin of the mission's target that the telemetry names (none named: nothing), or
    // takes the mark away when no pin of this map is that target.
    void MarkMissionTarget();

    // The colours of the map picture from the world manager's height image: sea, lowland to
    // mountain, towns.
    static std::shared_ptr<engine::Texture> WorldPicture(const engine::Image& heights, const std::string& name);
    // The colour of one pixel of a height image (red height, green water, blue urban weight).
    static engine::Color PictureColour(const engine::Color& heightPixel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unmark(const std::shared_ptr<MapPin>& pin);
    void Mark(const std::shared_ptr<MapPin>& pin);
    std::string customId_;  // the player's mark, kept across rebuilds
};
