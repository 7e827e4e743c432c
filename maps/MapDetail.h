// The world map's detail layer: a block of 4 × 4 quadros at full resolution composed from the
// height images under the view, loaded one block a frame when the map stands zoomed far in, and
// the airspace meshes over the block's centre closer still.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class Image;
class Mesh;
class MeshFilter;
class SceneObject;
class Texture;
}  // namespace engine
class MapMove;

class MapDetail : public engine::Behaviour {
public:
    // The bytes of an image resource, shared between the cache and a pass that uses them.
    using Asset = std::shared_ptr<const std::vector<uint8_t>>;

    static constexpr int kColumns = 64, kRows = 42;  // the world's quadro grid
    static constexpr int kBlocks = 4;                // blocks a side of the detail texture
    static constexpr int kBlockPixels = 256;
    static constexpr size_t kCacheSize = 12;
    static constexpr float kShowBelow = 0.1f;      // camera size under which the detail shows
    static constexpr float kAirspaceBelow = 0.04f;  // and the airspace meshes
    static constexpr const char* kTextureName = "maps/world/detail";
    static constexpr const char* kBundle = "scene6resources";

    engine::Ref<engine::Camera> cameraRef;
    engine::Ref<MapMove> mapMove;
    engine::Ref<engine::SceneObject> map;  // the panned world quad this layer is a child of
    engine::Ref<engine::MeshFilter> Airspace00, Airspace10, Airspace01, Airspace11;
    float loadRequestReference = 0;  // game seconds of the last change of the block under the view
    std::shared_ptr<engine::Texture> World;
    int quadro_x = 6, quadro_y = 6;
    int old_quadroX = -100, old_quadroY = -100;
    engine::Vec3 currentMapDelta{0}, newDetailMapDelta{0};
    Asset emptyElevationMap;  // shown for a quadro without a height image
    int airspace_quadro_x = -1, airspace_quadro_y = -1;
    int textured_QuadroX = -100, textured_QuadroY = -100;
    // Height images read so far, in the order they came in.
    std::vector<std::pair<std::string, Asset>> assetCache;

    // What the passes did, for the benchmarks and for a maintainer's eye: blocks written (column,
    // row) by the last pass, and the resource each block of the texture shows.
    std::vector<std::pair<int, int>> lastPassBlocks;
    std::string blockSource[kBlocks][kBlocks];
    int passesCompleted = 0;

    // Called by the world pan controller every frame: decides what to load, show or hide.
    void isMapMoving(bool isMoving);
    engine::Routine LoadDetail();
    engine::Routine UpdateAirspace(int qx, int qy);
    static int LerpQuadroX(int tx);
    static int LerpQuadroY(int ty);
    // Decodes the asset (a height image) and writes it, coloured, into block (blockX, blockY).
    void WritePixel(const Asset& asset, int blockX, int blockY);
    // "tworld/heights/heightdata_{0:00}_{1:00}".
    static std::string HeightPath(int column, int row);

    void Start() override;

private:
    bool Current(float stamp, long serial) const { return stamp == loadRequestReference && serial == requestSerial_; }
    // The cached or packaged image of a path; null when neither has it.
    Asset Cached(const std::string& path) const;
    void Remember(const std::string& path, Asset asset);
    void TrimCache();
    void SetVisible(bool on);
    static std::shared_ptr<engine::Mesh> LoadAirspaceMesh(int column, int row);
    long requestSerial_ = 0;  // two changes within one frame share a time stamp
    bool warnedDecode_ = false;
};
