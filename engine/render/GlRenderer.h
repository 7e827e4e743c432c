// Draws the drawing state with OpenGL. Per frame: cameras into render targets first, then the
// screen's cameras by depth; each camera draws its visible objects by render queue (opaque
// front to back, the sky, the sea, transparent back to front), then its image effects; last,
// the 2-D overlay over everything.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace engine {

class Camera;
class GlProgram;
class GlTextureCache;
class Material;
class Mesh;
class RenderTexture;
class TerrainData;
struct ShaderInfo;

// What the last frame cost, for benchmarks and tests.
struct RenderStats {
    int drawCalls = 0;
    int cameras = 0;
    int culled = 0;         // objects skipped by mask or frustum
    int programBinds = 0;
    int gpuMeshes = 0;
    int gpuTextures = 0;
    int gpuTargets = 0;
};

class GlRenderer : public RuntimeSystem {
public:
    GlRenderer();
    ~GlRenderer() override;
    // Needs a current OpenGL 3.3 context; false (logged) when shaders cannot be built.
    bool Init();
    void Render() override;
    // Reads the last drawn frame back (for screenshots and golden images).
    std::optional<Image> ReadPixels(int width, int height) const;
    // The depth buffer's value (0 near .. 1 far) at a window pixel, from the bottom left.
    std::optional<float> ReadDepth(int x, int y) const;
    const RenderStats& stats() const { return stats_; }
    // How many times the sky's reflection cube has been drawn (on the sky's requests).
    int reflectionRefreshes() const { return reflectionRefreshes_; }
    Color clearColor{0.45f, 0.62f, 0.85f, 1};

    struct View;
    struct DrawItem;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int version = -1;
        int indexCount = 0;
        std::weak_ptr<const Mesh> owner;
        bool invalid = false;
    };
    struct TerrainGpu {
        std::weak_ptr<TerrainData> data;
        int version = -1;
        std::shared_ptr<Mesh> mesh;
        unsigned splat0 = 0, splat1 = 0;
        // The ground picture mixed from the layers, redone when the data or the layer count changes.
        unsigned base = 0;
        int baseVersion = -1, baseLayers = -1, baseSize = 0;
    };
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool half = false, hasDepth = false;
        // Multisampled drawing resolved into `color`; 0 when drawn directly.
        unsigned msFbo = 0, msColor = 0, msDepth = 0;
        int samples = 1;
        std::shared_ptr<const bool> alive;
        unsigned drawFbo() const { return msFbo ? msFbo : fbo; }
    };
    struct Stream {
        unsigned vao = 0, vbo = 0, ebo = 0;
    };

    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    void FreeMesh(GpuMesh& g);
    void CollectMeshes();
    TerrainGpu& TerrainOf(const std::shared_ptr<TerrainData>& data);
    void BakeTerrain(TerrainGpu& t, const TerrainData& data, int layerCount);
    void FreeTerrain(TerrainGpu& t);
    Target* TargetOf(RenderTexture& rt);
    bool MakeTarget(Target& t, int w, int h, bool half, bool depth, int samples = 1);
    void FreeTarget(Target& t);
    GlProgram* Program(int family, const std::set<std::string>& defines);

    void LimitFramesInFlight();
    void DrawCamera(Camera& cam);
    void DrawView(const View& view, const std::vector<DrawItem>& items, bool reflection);
    void DrawSky(const View& view, bool flip);
    void RefreshReflection(class Sky& sky);
    void DrawItemNow(const View& view, const DrawItem& item);
    void DrawWater(const View& view, const DrawItem& item);
    void DrawParticles(const View& view, const DrawItem& item);
    void DrawHalos(const View& view);
    void DrawRibbon(const View& view, const DrawItem& item);
    void DrawLensFlare(const View& view);
    void ApplyEffects(Camera& cam, unsigned sourceTex, int w, int h, unsigned destFbo, int vx, int vy);
    void DrawOverlay();
    void SetLighting(GlProgram& p, const View& view, const Vec3& centre, float radius, const Material* m);
    void SetProjector(GlProgram& p, const DrawItem& item);
    void SetFog(GlProgram& p);
    void UseProgram(GlProgram& p);
    void StreamDraw(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, int floatsPerVertex);
    void Warn(const std::string& key, const std::string& text);

    bool ready_ = false;
    std::unique_ptr<GlTextureCache> textures_;
    std::map<std::string, std::unique_ptr<GlProgram>> programs_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const TerrainData*, TerrainGpu> terrains_;
    std::unordered_map<const RenderTexture*, Target> targets_;
    Target reflection_, effectA_, effectB_;
    Stream stream_, overlayStream_;
    unsigned emptyVao_ = 0, waterVao_ = 0, waterVbo_ = 0, waterEbo_ = 0;
    int waterIndexCount_ = 0, waterResolution_ = 0;
    // The sky's reflection cube and the request it answers.
    unsigned envCube_ = 0;
    const void* envSky_ = nullptr;
    int envRequest_ = -1, reflectionRefreshes_ = 0;
    float waterRadius_ = 0;
    unsigned currentProgram_ = 0;
    // Gathered once a frame.
    std::vector<class Light*> pointLights_;
    std::vector<class Projector*> projectors_;
    class Light* sun_ = nullptr;
    std::set<std::string> warned_;
    RenderStats stats_;
    long frame_ = 0;
    // Fences of the last frames handed to the driver, oldest first (see LimitFramesInFlight).
    std::deque<void*> frameFences_;
};

}  // namespace engine
