// The generator's node assembly and file output.
#include "ModelBuilder.h"

#include <cstdio>
#include <fstream>

#include "engine/model/GltfWriter.h"

namespace gen {

int ModelBuilder::Image(const engine::Image& image) {
    data.images.push_back(image);
    return static_cast<int>(data.images.size()) - 1;
}

int ModelBuilder::Material(const std::string& name, Color color, float metallic, float roughness, int image, bool blend) {
    engine::ModelMaterial m;
    m.name = name;
    m.baseColor = color;
    m.metallic = metallic;
    m.roughness = roughness;
    m.image = image;
    m.blend = blend;
    m.doubleSided = blend;
    data.materials.push_back(m);
    return static_cast<int>(data.materials.size()) - 1;
}

// Turns the model-space pivot into an offset from the parent's, so the parent must be made first:
// under a parent at (0, 12, 0), a pivot at (0, 15, 2) is stored as (0, 3, 2).
int ModelBuilder::Node(const std::string& name, int parent, const Vec3& pivot, MeshPtr mesh, int material) {
    const Vec3 parentPivot = parent >= 0 ? pivots_[static_cast<size_t>(parent)] : Vec3(0);
    const int index = data.AddNode(name, parent, pivot - parentPivot);
    // Must come before Add, which looks up this node's pivot; `pivots_` and `data.nodes` share one
    // index.
    pivots_.push_back(pivot);
    if (mesh) Add(index, std::move(mesh), material);
    return index;
}

void ModelBuilder::Add(int node, MeshPtr mesh, int material) {
    // Shifting the mesh by minus the pivot puts the hinge at the mesh's own origin.
    data.nodes[static_cast<size_t>(node)].primitives.push_back({Moved(*mesh, -pivots_[static_cast<size_t>(node)]), material});
}

bool ModelBuilder::Save(const std::string& path) const {
    const auto bytes = engine::GltfWriter::Write(data);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in error too, so this one test covers both opening and
    // writing.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-40s %7d triangles %8zu bytes\n", path.c_str(), data.TriangleCount(), bytes.size());
    return true;
}

}  // namespace gen
