// Draws the drawing state with OpenGL: every enabled camera without a target texture, in
// depth order, drawing the mesh renderers its culling mask sees, lit by the first light, in fog.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/Runtime.h"

namespace engine {

class Mesh;
class TerrainData;

class GlRenderer : public RuntimeSystem {
public:
    ~GlRenderer() override;
    // Needs a current OpenGL 3.3 context; false (logged) when shaders cannot be built.
    bool Init();
    void Render() override;
    // Reads the last drawn frame back (for screenshots and golden images).
    std::optional<Image> ReadPixels(int width, int height) const;
    Color clearColor{0.45f, 0.62f, 0.85f, 1};

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int version = -1;
        int indexCount = 0;
    };
    struct TerrainMesh {
        std::weak_ptr<TerrainData> data;
        int version = -1;
        std::shared_ptr<Mesh> mesh;
    };
    GpuMesh& Upload(const Mesh& mesh);
    const Mesh& TerrainMeshOf(const std::shared_ptr<TerrainData>& data);
    unsigned program_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const TerrainData*, TerrainMesh> terrains_;
};

}  // namespace engine
