// Heightmap terrain: its data (heights, size, texture layers and their mix) and the component that
// places it in the scene with its neighbours and drawing distances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

// One texture layer of a terrain: the texture's name, its tile size and offset in metres.
struct TerrainLayer {
    std::string texture;
    Vec2 tileSize{1, 1};
    Vec2 tileOffset{0, 0};
};

// Heights are fractions 0..1 of the vertical size on a square grid of resolution × resolution
// points; row 0 is the southern edge (z = 0) and column 0 the western edge (x = 0).
class TerrainData {
public:
    TerrainData();

    int heightmapResolution() const { return resolution_; }
    // Resets the heights to 0; a resolution below 2 counts as 2.
    void SetHeightmapResolution(int resolution);
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size) { size_ = size; ++version_; }

    // Heights in fractions, row-major from the south-western point; the size must match.
    bool SetHeights(const std::vector<float>& heights);
    const std::vector<float>& heights() const { return heights_; }
    float GetHeight(int column, int row) const;
    // Height in metres at normalised (u east, v north), bilinear between the grid points.
    float GetInterpolatedHeight(float u, float v) const;
    // Surface normal and slope in degrees (0 flat) at normalised (u, v).
    Vec3 GetInterpolatedNormal(float u, float v) const;
    float GetSteepness(float u, float v) const;

    // Texture mix: alphamapResolution² cells of one weight per layer, row 0 in the south.
    int alphamapResolution() const { return alphaResolution_; }
    void SetAlphamapResolution(int resolution);
    int alphamapLayers() const { return static_cast<int>(layers_.size()); }
    const std::vector<TerrainLayer>& terrainLayers() const { return layers_; }
    void SetTerrainLayers(std::vector<TerrainLayer> layers);
    // Weights [(row × resolution + column) × layers + layer]; the size must match the layers.
    bool SetAlphamaps(const std::vector<float>& weights);
    const std::vector<float>& alphamaps() const { return alphamaps_; }
    float GetAlphamap(int column, int row, int layer) const;

    // Bumped on every change so a drawing backend or a collider knows to rebuild.
    int version() const { return version_; }

private:
    int resolution_ = 33;
    Vec3 size_{1000, 600, 1000};
    std::vector<float> heights_;
    int alphaResolution_ = 16;
    std::vector<TerrainLayer> layers_;
    std::vector<float> alphamaps_;
    int version_ = 0;
};

class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;
    MaterialPtr materialTemplate;
    float basemapDistance = 1000;
    float treeDistance = 0;
    float treeBillboardDistance = 50;
    int treeMaximumFullLODCount = 50;

    // The neighbouring tiles the drawing joins edges with; null where there is none.
    void SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom);
    Terrain* leftNeighbor() const { return left_.get(); }
    Terrain* topNeighbor() const { return top_.get(); }
    Terrain* rightNeighbor() const { return right_.get(); }
    Terrain* bottomNeighbor() const { return bottom_.get(); }

    // Height in metres of the surface below a world point, relative to the terrain object
    // (add its y for a world height); 0 without data. Points outside clamp to the edge.
    float SampleHeight(const Vec3& worldPosition) const;

private:
    Ref<Terrain> left_, top_, right_, bottom_;
};

}  // namespace engine
