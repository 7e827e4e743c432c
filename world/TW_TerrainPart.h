// One tile of the standard terrain grid: 65 × 65 heights sampled from the world height buffer with
// noise on land, the texture layers of the quadro's set, a 64 × 64 texture mix, clouds, buildings
// and airports with their pieces, extra objects and runway halos.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Terrain.h"

class TW_TerrainManager;
namespace engine {
class SceneObject;
}

class TW_TerrainPart : public engine::Behaviour {
public:
    static constexpr int HeightResolution = 65;
    static constexpr int MixResolution = 64;
    static constexpr float VerticalSize = 9809.596f;  // metres: the height scale of every tile
    static constexpr float SeaLevel = 1130.0f;        // metres of that scale
    static constexpr float cityTiling = 2500;
    static constexpr int TerrainLayer = 15;

    engine::Ref<engine::SceneObject> PartGOSD;
    engine::Ref<engine::Terrain> PartTerrainSD;
    std::shared_ptr<engine::TerrainData> PartTerrainDataSD;
    // The variant that builds a fresh terrain object from PartTerrainData at every load (its
    // PartGOHD), for scenes that set IsHD; PartGOSD then stays hidden.
    bool IsHD = false;
    std::shared_ptr<engine::TerrainData> PartTerrainData;
    engine::Ref<engine::SceneObject> PartGOHD;
    engine::Terrain* PartTerrain() const { return IsHD && partTerrainHD_ ? partTerrainHD_.get() : PartTerrainSD.get(); }
    engine::Ref<engine::SceneObject> CloudsTransform, Elements;
    engine::MaterialPtr terrainMaterialHigh, terrainMaterialMedium;
    engine::Ref<TW_TerrainManager> TerrainManager;

    std::vector<engine::Color> ColorData;  // [row × 65 + column], row 0 south
    std::vector<float> Data;               // heights as fractions of VerticalSize
    bool HasWater = false;
    int xx = 0, yy = 0;  // the tile's column and row in the world's 16-pixel tile grid
    // Shared by all tiles: 0 base, 1 forest, 2 peak, 3 city, 4 water.
    static inline std::array<std::string, 5> splatTextures;
    std::vector<engine::TerrainLayer> splats, splatsw;
    int currentTerrainTexture = -2;
    bool loaded = false;  // heights applied since the last unload

    void Init(TW_TerrainManager* manager);
    void Init();
    void checkQuality();
    void InitTerrain();
    void LoadTerrain(int offsetx, int offsety);
    engine::Routine loadTerrain(int offsetx, int offsety, float delay);
    void LoadTerrainStep1(int offsetx, int offsety);
    void LoadTerrainStep2(int offsetx, int offsety);
    void LoadTerrainStep3(int offsetx, int offsety);
    void RefreshTerrainElements(int offsetx, int offsety);
    void CalculateData(const std::vector<float>& noiseData, float pxstartx, float pxstarty);
    void InitTextures();
    std::string terrainName(int offsetx, int offsety, int splatNumber) const;
    void Unload();
    void DestroyTerrainElements();

    // The mix weights of one cell (base, forest, peak, city, water) for an altitude above the sea,
    // its water and urban weights and its slope; four-layer sets put water in layer 1.
    static std::array<float, 5> MixWeights(float altitude, float water, float urban, float steepness,
                                           bool hasWater, bool fiveLayers);
    // The texture names of a set: base, forest, peak, city, water.
    static std::array<std::string, 5> TextureSetNames(int set);
    static int HaloCount(float runwayLength, float spacing);
    // Metres between runway halos: wider apart on the lower quality levels.
    static float HaloSpacing();
    // Halos in pairs along every "over_runway" child of an airport container, from its box's size.
    static void PlaceRunwayHalos(engine::SceneObject& container);
    // An airport's template ("tworld/airports/{ident}") at a scene position under parent, with its
    // pieces, halos and named target; gives the container named after the airport (where its
    // level extra objects go), or null when the airport has no template.
    static engine::SceneObject* PlaceAirport(const std::string& ident, const engine::Vec3& position,
                                             engine::Transform& parent);

    float CalculatePixelFromLatitude(float latitude) const;
    float CalculatePixelFromLongitude(float longitude) const;
    float CalculateLatitudeFromPixel(float py) const;
    float CalculateLongitudeFromPixel(float px) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildHDTerrain(float size);
    engine::Ref<engine::Terrain> partTerrainHD_;
    float TileSize() const;
    void BuildLayerSets();
};
