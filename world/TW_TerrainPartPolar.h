// One tile of the polar terrain grid: a 25 km square of the shared synthetic ice relief with the
// polar texture layers, its clouds and the objects standing on it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Terrain.h"

class TW_TerrainManagerPolar;
namespace engine {
class SceneObject;
}

class TW_TerrainPartPolar : public engine::Behaviour {
public:
    static constexpr int HeightResolution = 65;
    static constexpr int MixResolution = 64;
    static constexpr int LayerCount = 5;

    engine::Ref<engine::SceneObject> PartGOSD, PartGOHD;
    engine::Ref<engine::SceneObject> CloudsTransform, Elements;
    engine::Ref<TW_TerrainManagerPolar> TerrainManager;
    engine::Ref<engine::Terrain> PartTerrainSD;
    std::shared_ptr<engine::TerrainData> PartTerrainDataSD;
    engine::Terrain* PartTerrain() const { return partTerrain_.get(); }

    std::vector<float> Data;  // heights as fractions of the vertical size, row 0 south
    bool ValidData = false;
    // The polar set shared by all tiles: 0 "artic", 1 "artic_forest", 2 "peak", 3 "artic_city", 4 "water".
    static inline std::array<std::string, LayerCount> splatTextures;
    std::vector<engine::TerrainLayer> splatsw;

    void Init(TW_TerrainManagerPolar* manager);
    void Init();
    void InitTerrain();
    void InitTexturesPolar();
    void LoadTerrain(int offsetx, int offsety);
    engine::Routine LoadTerrain(int offsetx, int offsety, float delay);
    void LoadTerrainStep1(int offsetx, int offsety);
    void LoadTerrainStep2(int offsetx, int offsety);
    void LoadTerrainStep3(int offsetx, int offsety);
    void RefreshTerrainSize();
    // "terraindata_{0}_{1}_sp{2}" for the tile's grid offset and a layer number.
    std::string terrainName(int offsetx, int offsety, int splatNumber) const;
    void DestroyTerrainElements();

    void Awake() override;

private:
    float Width() const;
    float Height() const;
    void CleanUp();
    engine::Ref<engine::Terrain> partTerrain_;
};
