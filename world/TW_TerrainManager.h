// The standard streamed terrain: a 3 x 3 grid of tiles around the vehicle, loaded in stages,
// scrolled by one tile when the vehicle passes 500 m beyond the centre tile's edge.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/TW_TerrainModeManager.h"

class IUpdateProgress;
class TW_TerrainPart;
namespace engine {
class SceneObject;
}

class TW_TerrainManager : public engine::Behaviour, public TW_TerrainModeManager {
public:
    TW_TerrainManager();

    // At least 65 x 65; its alpha is the height noise pattern. Made procedurally when unset.
    std::optional<engine::Image> heightNoise;
    // Terrain1 … Terrain9: the tile objects, children of the manager.
    std::array<engine::Ref<TW_TerrainPart>, 9> Terrains;
    std::vector<float> Noise;  // 65 × 65: 2 × the alpha of heightNoise at (column, row)
    // [column][row]: column 0 west, row 0 north.
    engine::Ref<TW_TerrainPart> terrainPart[3][3];
    float CurrentLatitude = 0, CurrentLongitude = 0;
    float LongitudeWidth = 0, LatitudeHeight = 0;
    bool Loaded = false;
    bool isLoading = false;
    int PxStartX = 256, PxStartY = 256;  // buffer pixel of the grid's south-west corner
    int index = 0;
    bool initialized = false;

    static constexpr float ScrollMargin = 500;  // metres beyond the centre tile's edge

    void LoadWorld(IUpdateProgress* updateProgress) override;
    void Unload() override;
    bool IsLoading() const override { return isLoading; }
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude) const override;
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const;
    // Sets the grid start and reloads all nine tiles at once (positions, heights, elements).
    void LoadWorld(int pxstartx, int pxstarty);

    void Initialize();
    void upMercator();
    void downMercator();
    void leftMercator();
    void rightMercator();
    void up();
    void down();
    void left();
    void right();
    void setNeighbors();

    // Scene height of the terrain surface below (x, z), from the loaded tile that covers it.
    std::optional<float> TerrainHeight(float x, float z) const;
    // The local position of grid cell [c, r] (its south-west corner).
    engine::Vec3 CellPosition(int c, int r) const;
    IUpdateProgress* progressReceiver() const;

    static float CalculatePixelFromLatitude(float latitude);
    static float CalculatePixelFromLongitude(float longitude);
    static float CalculateLatitudeFromPixel(float py);
    static float CalculateLongitudeFromPixel(float px);

    // A 65 × 65 pattern of gentle relief in the alpha channel: at most 2 % of a tile's height
    // scale before the doubling, so noise adds at most a few per cent of the sampled height.
    static engine::Image MakeHeightNoise();
    // Makes the last column and row of a 65 x 65 pattern repeat the first, so tiles meet.
    static void MatchNoiseEdges(std::vector<float>& noise);
    // Builds the manager under parent with its nine tiles (the manager's y puts sea level at 0).
    static TW_TerrainManager& Create(engine::SceneObject& parent);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Shifts the grid by one cell in the direction of travel (dc east, dr south) and reloads the
    // three tiles that came round to the far side.
    void Scroll(int dc, int dr, const char* name);
    void ScrollOrReload(bool inside, int& start, int step, void (TW_TerrainManager::*scroll)());
    void RunStage(int stage);

    IUpdateProgress* updateProgress_ = nullptr;
    engine::Ref<engine::Component> updateProgressOwner_;
    bool updateProgressIsComponent_ = false;
};
