// Heightmap terrain data and the terrain component.
#include "engine/render/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

// Holds a square grid of heights and a grid of layer weights, and answers height, normal, slope
// and weight queries on them. The setters keep each array as long as its resolution and layer
// count demand, which the index sums in the readers rely on, and raise version_ when they succeed.
// Slope comes from the normal, the normal from interpolated heights, and those from GetHeight,
// which scales by size_.y. Terrain::SampleHeight maps a world position to the normalised
// coordinates these queries take.
TerrainData::TerrainData() { SetHeightmapResolution(resolution_); }

void TerrainData::SetHeightmapResolution(int resolution) {
    resolution_ = std::max(2, resolution);
    heights_.assign(static_cast<size_t>(resolution_) * resolution_, 0.0f);
    ++version_;
}

bool TerrainData::SetHeights(const std::vector<float>& heights) {
    if (heights.size() != heights_.size()) return false;
    heights_ = heights;
    ++version_;
    return true;
}

float TerrainData::GetHeight(int column, int row) const {
    column = std::clamp(column, 0, resolution_ - 1);
    row = std::clamp(row, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(row) * resolution_ + column] * size_.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    // NaN survives the clamp and would make the cell index undefined: read it as the edge.
    if (std::isnan(u)) u = 0;
    if (std::isnan(v)) v = 0;
    const float fx = Clamp01(u) * (resolution_ - 1), fy = Clamp01(v) * (resolution_ - 1);
    // The cell stops one short of the last point so that x0 + 1 exists: with 33 points, u = 1
    // gives fx = 32, x0 = 31 and tx = 1, which is the last point itself.
    const int x0 = std::min(static_cast<int>(fx), resolution_ - 2), y0 = std::min(static_cast<int>(fy), resolution_ - 2);
    const float tx = fx - x0, ty = fy - y0;
    const float a = LerpUnclamped(GetHeight(x0, y0), GetHeight(x0 + 1, y0), tx);
    const float b = LerpUnclamped(GetHeight(x0, y0 + 1), GetHeight(x0 + 1, y0 + 1), tx);
    return LerpUnclamped(a, b, ty);
}

Vec3 TerrainData::GetInterpolatedNormal(float u, float v) const {
    // Central differences over one grid step, in metres.
    const float du = 1.0f / (resolution_ - 1), dv = du;
    // The two samples lie two grid steps apart: 1000 m with 33 points gives 1000 / 32 * 2 = 62.5
    // m.
    const float dx = size_.x * du * 2, dz = size_.z * dv * 2;
    const float hx = GetInterpolatedHeight(u + du, v) - GetInterpolatedHeight(u - du, v);
    const float hz = GetInterpolatedHeight(u, v + dv) - GetInterpolatedHeight(u, v - dv);
    return Normalize(Vec3(-hx / dx, 1.0f, -hz / dz));
}

float TerrainData::GetSteepness(float u, float v) const {
    return Angle(GetInterpolatedNormal(u, v), Vec3s::up);
}

void TerrainData::SetAlphamapResolution(int resolution) {
    alphaResolution_ = std::max(1, resolution);
    alphamaps_.assign(static_cast<size_t>(alphaResolution_) * alphaResolution_ * layers_.size(), 0.0f);
    ++version_;
}

void TerrainData::SetTerrainLayers(std::vector<TerrainLayer> layers) {
    // With an equal layer count the weights survive, so textures can be swapped under an existing
    // mix. Another count changes the stride per cell, so the weights start again at 0.
    if (layers.size() != layers_.size())
        alphamaps_.assign(static_cast<size_t>(alphaResolution_) * alphaResolution_ * layers.size(), 0.0f);
    layers_ = std::move(layers);
    ++version_;
}

bool TerrainData::SetAlphamaps(const std::vector<float>& weights) {
    if (weights.size() != static_cast<size_t>(alphaResolution_) * alphaResolution_ * layers_.size()) return false;
    alphamaps_ = weights;
    ++version_;
    return true;
}

float TerrainData::GetAlphamap(int column, int row, int layer) const {
    if (layer < 0 || layer >= alphamapLayers() || column < 0 || row < 0 || column >= alphaResolution_ ||
        row >= alphaResolution_)
        return 0;
    // A cell's weights lie side by side: resolution 16, two layers, column 3, row 1, layer 1 is
    // (16 + 3) * 2 + 1 = 39.
    return alphamaps_[(static_cast<size_t>(row) * alphaResolution_ + column) * layers_.size() + layer];
}

void Terrain::SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom) {
    left_.Reset(left);
    top_.Reset(top);
    right_.Reset(right);
    bottom_.Reset(bottom);
}

float Terrain::SampleHeight(const Vec3& worldPosition) const {
    if (!terrainData) return 0;
    const Vec3 origin = transform().position();
    const Vec3& s = terrainData->size();
    // Only the object's position is taken off; its rotation and scale play no part.
    const float u = s.x > 0 ? (worldPosition.x - origin.x) / s.x : 0;
    const float v = s.z > 0 ? (worldPosition.z - origin.z) / s.z : 0;
    return terrainData->GetInterpolatedHeight(u, v);
}

}  // namespace engine
