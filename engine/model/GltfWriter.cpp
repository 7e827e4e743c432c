// glTF binary writing over tinygltf: one buffer holds every accessor and the PNG images.
#include "engine/model/GltfWriter.h"

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <cstring>
#include <sstream>

#include "engine/Log.h"
#include "engine/model/GltfAxes.h"

namespace engine {
namespace {

// Packs a ModelData into one .glb held in memory. Write drives Builder, which grows a tinygltf
// model whose single buffer takes the vertex data, indices and PNG bytes; Write fills in nodes and
// scene on that same model through model(). Images, materials and nodes are appended in source
// order with none skipped, so the indices that refer to them carry over unchanged. A piece that
// fails its checks ends the whole write with an empty result.
class Builder {
public:
    // View appends to buffer 0, so that buffer has to exist before the first call.
    Builder() { m_.buffers.emplace_back(); }

    // Appends raw bytes as a buffer view (4-byte aligned, as accessors need) and gives its index.
    int View(const void* bytes, size_t size, int target) {
        auto& data = m_.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken after the padding: if the buffer held 70 bytes, two zeros bring it to 72 and the
        // view starts there. The padding belongs to no view, since byteLength counts only the
        // caller's bytes.
        view.byteOffset = data.size();
        view.byteLength = size;
        view.target = target;
        const auto* p = static_cast<const uint8_t*>(bytes);
        data.insert(data.end(), p, p + size);
        m_.bufferViews.push_back(view);
        return static_cast<int>(m_.bufferViews.size()) - 1;
    }

    // `count` is the number of elements, not floats: four VEC3 positions come as 12 values with
    // count 4. `bounds` reads three floats per element, so it suits VEC3 data only.
    int Floats(const std::vector<float>& values, int type, size_t count, bool bounds = false) {
        tinygltf::Accessor a;
        a.bufferView = View(values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.type = type;
        a.count = count;
        if (bounds && count > 0) {
            // Positions must carry their range.
            a.minValues = {values[0], values[1], values[2]};
            // Both ends start from the first point, not from zero, which would stretch the range
            // to the origin. Points (1,5,2) and (3,4,2) give min (1,4,2) and max (3,5,2).
            a.maxValues = a.minValues;
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < 3; ++c) {
                    a.minValues[c] = std::min(a.minValues[c], static_cast<double>(values[i * 3 + c]));
                    a.maxValues[c] = std::max(a.maxValues[c], static_cast<double>(values[i * 3 + c]));
                }
        }
        m_.accessors.push_back(a);
        return static_cast<int>(m_.accessors.size()) - 1;
    }

    int Indices(const std::vector<uint32_t>& values) {
        tinygltf::Accessor a;
        a.bufferView = View(values.data(), values.size() * sizeof(uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        a.type = TINYGLTF_TYPE_SCALAR;
        a.count = values.size();
        m_.accessors.push_back(a);
        return static_cast<int>(m_.accessors.size()) - 1;
    }

    // Adds one image and one texture per call, so a texture's index equals its image's index. An
    // empty encoding returns false before anything is appended.
    bool Image(const engine::Image& image, size_t index) {
        const std::vector<uint8_t> png = image.EncodePng();
        if (png.empty()) return false;
        tinygltf::Image out;
        out.name = "image" + std::to_string(index);
        out.mimeType = "image/png";
        // Target 0 leaves the view without a vertex or index binding, as image bytes are neither.
        out.bufferView = View(png.data(), png.size(), 0);
        m_.images.push_back(out);
        tinygltf::Texture texture;
        texture.source = static_cast<int>(m_.images.size()) - 1;
        texture.sampler = 0;
        m_.textures.push_back(texture);
        return true;
    }

    void Material(const ModelMaterial& src) {
        tinygltf::Material mat;
        mat.name = src.name;
        const Color& c = src.baseColor;
        mat.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, c.a};
        mat.pbrMetallicRoughness.metallicFactor = src.metallic;
        mat.pbrMetallicRoughness.roughnessFactor = src.roughness;
        // A texture index in glTF, yet the image index fits because Image adds them in pairs; -1
        // means no texture in both.
        mat.pbrMetallicRoughness.baseColorTexture.index = src.image;
        mat.alphaMode = src.blend ? "BLEND" : "OPAQUE";
        mat.doubleSided = src.doubleSided;
        m_.materials.push_back(mat);
    }

    // Checks the mesh first, then stores each attribute as its own accessor and adds the primitive
    // to `out`. The caller makes sure that src.mesh is not null.
    bool Primitive(const ModelPrimitive& src, tinygltf::Mesh& out) {
        const Mesh& mesh = *src.mesh;
        const size_t n = mesh.vertices.size();
        // Optional attributes may be absent, but when present they need one entry per vertex,
        // because a single index addresses all of them.
        if ((!mesh.normals.empty() && mesh.normals.size() != n) || (!mesh.uv.empty() && mesh.uv.size() != n) ||
            (!mesh.colors.empty() && mesh.colors.size() != n) || mesh.triangles.size() % 3)
            return false;
        for (uint32_t i : mesh.triangles)
            if (i >= n) return false;
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = src.material;
        std::vector<float> values;
        for (const Vec3& v : mesh.vertices) Append(values, GltfAxes::Mirror(v));
        p.attributes["POSITION"] = Floats(values, TINYGLTF_TYPE_VEC3, n, true);
        if (!mesh.normals.empty()) {
            values.clear();
            for (const Vec3& v : mesh.normals) Append(values, GltfAxes::Mirror(v));
            p.attributes["NORMAL"] = Floats(values, TINYGLTF_TYPE_VEC3, n);
        }
        if (!mesh.uv.empty()) {
            values.clear();
            for (const Vec2& uv : mesh.uv) {
                const Vec2 f = GltfAxes::FlipV(uv);
                values.insert(values.end(), {f.x, f.y});
            }
            p.attributes["TEXCOORD_0"] = Floats(values, TINYGLTF_TYPE_VEC2, n);
        }
        if (!mesh.colors.empty()) {
            values.clear();
            for (const Color& c : mesh.colors) values.insert(values.end(), {c.r, c.g, c.b, c.a});
            p.attributes["COLOR_0"] = Floats(values, TINYGLTF_TYPE_VEC4, n);
        }
        // A copy, since the mesh is shared and must keep its own winding. Triangle 0,1,2 is stored
        // as 0,2,1.
        std::vector<uint32_t> indices = mesh.triangles;
        // The mirror turns the faces inside out; swapping two corners turns them back.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        p.indices = Indices(indices);
        out.primitives.push_back(std::move(p));
        return true;
    }

    tinygltf::Model& model() { return m_; }

private:
    static void Append(std::vector<float>& out, const Vec3& v) { out.insert(out.end(), {v.x, v.y, v.z}); }
    tinygltf::Model m_;
};

}  // namespace

std::vector<uint8_t> GltfWriter::Write(const ModelData& model) {
    Builder b;
    // A reference into the builder: what is added here and what `b` adds land in the same model.
    tinygltf::Model& m = b.model();
    m.asset.version = "2.0";
    m.asset.generator = "Ondavar model generator";
    tinygltf::Sampler sampler;
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
    // Becomes sampler 0, the one that every texture from Image names.
    m.samplers.push_back(sampler);

    for (size_t i = 0; i < model.images.size(); ++i)
        if (!b.Image(model.images[i], i)) {
            Log::Error("model writer: image " + std::to_string(i) + " cannot be encoded");
            return {};
        }
    for (const auto& mat : model.materials) {
        // The cast keeps the comparison signed; against an unsigned size, -1 for no image would
        // turn into a huge number and be refused.
        if (mat.image >= static_cast<int>(model.images.size())) {
            Log::Error("model writer: material " + mat.name + " names a missing image");
            return {};
        }
        b.Material(mat);
    }
    for (const auto& node : model.nodes) {
        tinygltf::Node out;
        out.name = node.name;
        const Vec3 p = GltfAxes::Mirror(node.position);
        const Quat q = GltfAxes::Mirror(node.rotation);
        // Position, rotation and scale are written only when they differ from glTF's defaults,
        // which a reader assumes for absent fields.
        if (p != Vec3(0)) out.translation = {p.x, p.y, p.z};
        // The Quat constructor takes w first, while glTF stores x, y, z, w.
        if (q != Quat(1, 0, 0, 0)) out.rotation = {q.x, q.y, q.z, q.w};
        // Scale needs no mirroring: flipping an axis leaves the stretch along it unchanged.
        if (node.scale != Vec3(1)) out.scale = {node.scale.x, node.scale.y, node.scale.z};
        out.children = node.children;
        // A node that draws nothing keeps tinygltf's mesh index of -1. Otherwise its primitives
        // share one glTF mesh; geometry used by several nodes is stored again for each.
        if (!node.primitives.empty()) {
            tinygltf::Mesh mesh;
            mesh.name = node.name;
            for (const auto& prim : node.primitives)
                if (!prim.mesh || prim.material >= static_cast<int>(model.materials.size()) || !b.Primitive(prim, mesh)) {
                    Log::Error("model writer: node " + node.name + " has a malformed mesh");
                    return {};
                }
            m.meshes.push_back(std::move(mesh));
            out.mesh = static_cast<int>(m.meshes.size()) - 1;
        }
        m.nodes.push_back(std::move(out));
    }
    tinygltf::Scene scene;
    // Root indices hold as they are because m.nodes has one entry per source node, in the same
    // order.
    scene.nodes = model.roots;
    m.scenes.push_back(scene);
    m.defaultScene = 0;
    m.buffers[0].name = "data";

    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // The flags ask for compact JSON and the binary container, where buffer 0, having no URI,
    // becomes the embedded binary chunk.
    if (!writer.WriteGltfSceneToStream(&m, stream, false, true)) {
        Log::Error("model writer: tinygltf refused the model");
        return {};
    }
    const std::string s = stream.str();
    return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace engine
