// The polar terrain: beyond 75° of latitude a 3 x 3 grid of 25 km ice tiles scrolls under the
// vehicle, and the position is taken from the distance and bearing to a pole point in the scene.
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
class TW_TerrainPartPolar;
namespace engine {
class Component;
class SceneObject;
}

class TW_TerrainManagerPolar : public engine::Behaviour, public TW_TerrainModeManager {
public:
    TW_TerrainManagerPolar();

    static constexpr float TileSize = 25000;           // metres
    static constexpr float MetresPerDegree = 111656;   // everywhere in the flat polar projection
    static constexpr float VerticalSize = 9809.596f;   // metres: the height scale of every tile
    // Degrees from the pole beyond which a north-south or an east-west crossing hands back.
    static constexpr float HandOverRows = 16, HandOverColumns = 15;

    // Its alpha is the relief, read at 65 x 65; "tworld/textures/polar_noise" when the scene sets none.
    std::optional<engine::Image> heightNoise;
    std::array<engine::Ref<TW_TerrainPartPolar>, 9> Terrains;  // Terrain1 … Terrain9
    std::vector<float> Noise;  // 65 x 65, row-major: 2 x the alpha at (x, y)
    // [column][row]: column 0 west (-x), row 0 north (+z).
    engine::Ref<TW_TerrainPartPolar> terrainPart[3][3];
    float CurrentLatitude = 0, CurrentLongitude = 0;
    float LongitudeWidth = TileSize, LatitudeHeight = TileSize;
    bool Loaded = false;
    bool isLoading = false;
    int PxStartX = 256, PxStartY = 256;  // not used near the pole
    int pxoffsetx = 0, pxoffsety = 0;    // net shifts east and north since the last load
    int index = 0;
    bool initialized = false;
    engine::Vec3 poloPosition{0};
    float polarStartLongitude = 0;  // longitude given to the scene's north-up meridian

    void LoadWorld(IUpdateProgress* updateProgress) override;
    void Unload() override {}
    bool IsLoading() const override { return isLoading; }
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude) const override;
    engine::Vec3 WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const;
    // Places and loads all nine tiles at once.
    void LoadWorld(int pxstartx, int pxstarty);
    void loadTerrains();

    void Initialize();
    void upPolar();
    void downPolar();
    void leftPolar();
    void rightPolar();
    void up();
    void down();
    void left();
    void right();
    void setNeighbors();

    engine::Vec3 CellPosition(int c, int r) const;
    IUpdateProgress* progressReceiver() const;
    // The gentle ice relief when no noise image is shipped: alpha 0..0.06 (at most about 600 m).
    static engine::Image MakeHeightNoise();
    // Builds the manager under parent with its nine tiles, inactive until the first polar load.
    static TW_TerrainManagerPolar& Create(engine::SceneObject& parent);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void RunStep(int step);
    // One-tile shift towards (dc east, dr south): the row or column left behind comes round.
    void Shift(int dc, int dr, const char* name);
    // Hands back to the world manager when far enough from the pole; otherwise shifts.
    void Edge(float limit, const engine::Vec3& poleMove, void (TW_TerrainManagerPolar::*shift)());
    void HandOver();

    IUpdateProgress* updateProgress_ = nullptr;
    engine::Ref<engine::Component> updateProgressOwner_;
    bool updateProgressIsComponent_ = false;
};
