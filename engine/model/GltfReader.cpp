// glTF binary reading over tinygltf (the system library), with every accessor checked against
// its buffer before a byte is read, so a damaged file is refused rather than read past its end.
#include "engine/model/GltfReader.h"

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <cstring>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/model/GltfAxes.h"

namespace engine {
namespace {

// Images decoded by the engine's own decoder while tinygltf parses, by image index.
struct DecodedImages {
    // Keyed by image index; an image that failed to decode has no entry, and Read puts an empty
    // one in its place.
    std::map<int, Image> images;
    // The model's label, put before the image number in the name handed to the decoder, as in
    // "crate image 2".
    std::string what;
};

// Called by tinygltf for an image while it parses, with user being the DecodedImages given to
// SetImageLoader. The pixels go into that map; tinygltf's own image gets only the size and format.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* err, std::string* warn, int, int,
                 const unsigned char* bytes, int size, void* user) {
    auto* decoded = static_cast<DecodedImages*>(user);
    // A negative size is taken as 0, since the cast would turn it into a huge length.
    auto result = Image::Decode(std::span<const uint8_t>(bytes, static_cast<size_t>(size > 0 ? size : 0)),
                                decoded->what + " image " + std::to_string(index));
    // An unreadable image costs the model its texture, not the whole model.
    if (!result) return true;
    // The size is read before the result is moved into the map below.
    image->width = result->width();
    image->height = result->height();
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    decoded->images.emplace(index, std::move(*result));
    return true;
}

// Reads one accessor as floats (`width` per element), or as indices; false when it is malformed.
class AccessorReader {
public:
    // Keeps a reference, so the model must outlive the reader.
    explicit AccessorReader(const tinygltf::Model& m) : m_(m) {}

    // Unpacks into a tight array whatever the stride in the file: component c of element i lands
    // at i * width + c. Callers divide the output size by the width to get the element count.
    bool Floats(int index, int width, std::vector<float>& out) const {
        const tinygltf::Accessor* a;
        const uint8_t* data;
        size_t stride;
        if (!Locate(index, width, a, data, stride)) return false;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a->componentType));
        out.resize(a->count * static_cast<size_t>(width));
        for (size_t i = 0; i < a->count; ++i)
            for (int c = 0; c < width; ++c) {
                // Steps by stride between elements and by component size within one. For a vec3 of
                // floats at stride 16, the y of element 2 is at 2 * 16 + 4 = 36.
                const uint8_t* p = data + i * stride + static_cast<size_t>(c * size);
                out[i * static_cast<size_t>(width) + static_cast<size_t>(c)] = Component(a->componentType, a->normalized, p);
            }
        return true;
    }

    // Widens 8, 16 and 32-bit indices to 32 bits. Whether they name existing vertices is not
    // checked here; ReadPrimitive does that once it knows the vertex count.
    bool Indices(int index, std::vector<uint32_t>& out) const {
        const tinygltf::Accessor* a;
        const uint8_t* data;
        size_t stride;
        if (!Locate(index, 1, a, data, stride)) return false;
        out.resize(a->count);
        for (size_t i = 0; i < a->count; ++i) {
            const uint8_t* p = data + i * stride;
            switch (a->componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[i] = *p; break;
                // Copied bytewise because the file's data need not be aligned for a wider read.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { uint16_t v; std::memcpy(&v, p, 2); out[i] = v; break; }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&out[i], p, 4); break;
                // Locate also lets floats through, which cannot serve as indices.
                default: return false;
            }
        }
        return true;
    }

private:
    // Matrix types give 0, which matches none of the widths asked for, so Locate refuses them.
    static int Width(int type) {
        switch (type) {
            case TINYGLTF_TYPE_SCALAR: return 1;
            case TINYGLTF_TYPE_VEC2: return 2;
            case TINYGLTF_TYPE_VEC3: return 3;
            case TINYGLTF_TYPE_VEC4: return 4;
            default: return 0;
        }
    }

    // Normalized integers map their full range to 0..1: a byte of 255 reads as 1 and 51 as 0.2.
    // Without the flag the number is kept as it is.
    static float Component(int type, bool normalized, const uint8_t* p) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: { float v; std::memcpy(&v, p, 4); return v; }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0f : *p;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? v / 65535.0f : v;
            }
            default: return 0;
        }
    }

    // Finds the accessor's first byte and stride, after checking that every element lies
    // inside its buffer view and the view inside its buffer.
    bool Locate(int index, int width, const tinygltf::Accessor*& a, const uint8_t*& data, size_t& stride) const {
        // A missing attribute arrives here as -1 and is refused along with indices past the end.
        if (index < 0 || static_cast<size_t>(index) >= m_.accessors.size()) return false;
        a = &m_.accessors[static_cast<size_t>(index)];
        // Sparse accessors are refused because their values are partly stored elsewhere, which the
        // plain stride walk would miss.
        if (a->sparse.isSparse || Width(a->type) != width) return false;
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a->componentType));
        if (componentSize <= 0) return false;
        if (a->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && a->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
            a->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT && a->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            return false;
        if (a->bufferView < 0 || static_cast<size_t>(a->bufferView) >= m_.bufferViews.size()) return false;
        const tinygltf::BufferView& view = m_.bufferViews[static_cast<size_t>(a->bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m_.buffers.size()) return false;
        const auto& buffer = m_.buffers[static_cast<size_t>(view.buffer)].data;
        // Subtracts instead of adding offset and length, as the sum could wrap around; the first
        // test keeps the subtraction from going below 0.
        if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) return false;
        const size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(width);
        // A stride of 0 means the elements are tightly packed.
        stride = view.byteStride ? view.byteStride : element;
        if (stride < element) return false;
        // An empty accessor has no bytes to check, and callers read nothing from it.
        if (a->count > 0) {
            if (a->byteOffset > view.byteLength) return false;
            const size_t room = view.byteLength - a->byteOffset;
            // The last element needs only its own size, not a full stride. With 44 bytes of room,
            // 12-byte elements and stride 16, (44 - 12) / 16 = 2, so up to 3 elements fit, the
            // last at bytes 32 to 43. Dividing avoids the overflow that count * stride could
            // cause.
            if (a->count - 1 > (room - std::min(room, element)) / stride || element > room) return false;
        }
        data = buffer.data() + view.byteOffset + a->byteOffset;
        return true;
    }

    const tinygltf::Model& m_;
};

// Copies the factors and follows the base colour texture to its image index. That index is not
// checked here; Read clears it when it names no usable image.
bool ReadMaterial(const tinygltf::Model& m, const tinygltf::Material& src, ModelMaterial& out) {
    out.name = src.name;
    const auto& pbr = src.pbrMetallicRoughness;
    // Without four components the material keeps its default colour.
    if (pbr.baseColorFactor.size() == 4)
        out.baseColor = Color(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                              static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3]));
    out.metallic = static_cast<float>(pbr.metallicFactor);
    out.roughness = static_cast<float>(pbr.roughnessFactor);
    out.blend = src.alphaMode == "BLEND";
    out.doubleSided = src.doubleSided;
    const int tex = pbr.baseColorTexture.index;
    if (tex >= 0 && static_cast<size_t>(tex) < m.textures.size()) out.image = m.textures[static_cast<size_t>(tex)].source;
    return true;
}

// One triangle primitive as an engine mesh; nullptr (with a warning) when it cannot be used.
std::shared_ptr<Mesh> ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, const std::string& name,
                                    std::string_view what) {
    // Read tests the same mode after a null result: a primitive of another kind is only left out,
    // while any other failure refuses the whole model.
    if (p.mode != TINYGLTF_MODE_TRIANGLES) {
        Log::Warning(std::string(what) + ": mesh " + name + " is not made of triangles; left out");
        return nullptr;
    }
    const AccessorReader reader(m);
    // Gives -1 for an attribute the primitive lacks. That makes a missing POSITION an error, while
    // the others are tested first and may be absent.
    auto attribute = [&](const char* key) {
        auto it = p.attributes.find(key);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> positions;
    if (!reader.Floats(attribute("POSITION"), 3, positions)) return nullptr;
    // Sets the vertex count that the other attributes must match and the indices must stay below.
    const size_t count = positions.size() / 3;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    for (size_t i = 0; i < count; ++i)
        mesh->vertices.push_back(GltfAxes::Mirror(Vec3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2])));

    // Reused for each attribute in turn; Floats resizes it, so its size tells how many values the
    // latest one had.
    std::vector<float> values;
    if (attribute("NORMAL") >= 0) {
        // Normals must pair one to one with positions, or the mesh's arrays would differ in
        // length.
        if (!reader.Floats(attribute("NORMAL"), 3, values) || values.size() != positions.size()) return nullptr;
        for (size_t i = 0; i < count; ++i)
            mesh->normals.push_back(GltfAxes::Mirror(Vec3(values[3 * i], values[3 * i + 1], values[3 * i + 2])));
    }
    if (attribute("TEXCOORD_0") >= 0) {
        if (!reader.Floats(attribute("TEXCOORD_0"), 2, values) || values.size() != count * 2) return nullptr;
        for (size_t i = 0; i < count; ++i) mesh->uv.push_back(GltfAxes::FlipV(Vec2(values[2 * i], values[2 * i + 1])));
    }
    const int colorIndex = attribute("COLOR_0");
    if (colorIndex >= 0) {
        // Colours may have three or four components, and the width has to be known before reading.
        // The range test guards this direct look at the accessor; an index past the end falls to
        // width 4 and is refused by Floats.
        const bool rgb = static_cast<size_t>(colorIndex) < m.accessors.size() &&
                         m.accessors[static_cast<size_t>(colorIndex)].type == TINYGLTF_TYPE_VEC3;
        const int width = rgb ? 3 : 4;
        if (!reader.Floats(colorIndex, width, values) || values.size() != count * static_cast<size_t>(width)) return nullptr;
        for (size_t i = 0; i < count; ++i) {
            const float* c = &values[i * static_cast<size_t>(width)];
            // Three-component colours are given full alpha.
            mesh->colors.push_back(Color(c[0], c[1], c[2], rgb ? 1.0f : c[3]));
        }
    } else {
        // White for each vertex, so the colour array matches the vertex count in either case.
        mesh->colors.assign(count, Color(1, 1, 1, 1));
    }

    std::vector<uint32_t> indices;
    if (p.indices >= 0) {
        if (!reader.Indices(p.indices, indices)) return nullptr;
    } else {
        // Without indices the vertices are taken in order, three to a triangle.
        for (uint32_t i = 0; i < count; ++i) indices.push_back(i);
    }
    // A leftover of one or two indices cannot form a triangle.
    if (indices.size() % 3 != 0) return nullptr;
    // Keeps the finished mesh from pointing past its vertices; an index equal to the count is
    // already too large.
    for (uint32_t i : indices)
        if (i >= count) return nullptr;
    // Mirroring turned the faces inside out; swapping two corners turns them back.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    mesh->triangles = std::move(indices);
    // Comes after the corners are swapped and stored, because a computed normal's direction
    // depends on the winding.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Takes either a full matrix or separate translation, rotation and scale, then mirrors the result
// into engine axes. Parts the node does not give keep the defaults of ModelNode.
void ReadTransform(const tinygltf::Node& n, ModelNode& out) {
    if (n.matrix.size() == 16) {
        // Both glTF and glm store matrices column by column, so the 16 numbers are taken over
        // without a transpose.
        glm::dmat4 matrix = glm::make_mat4(n.matrix.data());
        glm::dvec3 scale, translation, skew;
        glm::dvec4 perspective;
        glm::dquat rotation;
        // Skew and perspective are dropped, as a node holds only position, rotation and scale. A
        // matrix that cannot be decomposed leaves the defaults.
        if (glm::decompose(matrix, scale, rotation, translation, skew, perspective)) {
            out.position = Vec3(translation);
            out.rotation = Quat(rotation);
            out.scale = Vec3(scale);
        }
    } else {
        if (n.translation.size() == 3) out.position = Vec3(n.translation[0], n.translation[1], n.translation[2]);
        // glTF stores x, y, z, w while the Quat constructor takes w first, hence element 3 in
        // front.
        if (n.rotation.size() == 4)
            out.rotation = Normalize(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                          static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
        if (n.scale.size() == 3) out.scale = Vec3(n.scale[0], n.scale[1], n.scale[2]);
    }
    // Applies to both branches: a position of (2, 1, 0) becomes (-2, 1, 0). Scale needs no change,
    // since flipping an axis does not alter the stretch along it.
    out.position = GltfAxes::Mirror(out.position);
    out.rotation = GltfAxes::Mirror(out.rotation);
}

// The node tree must be a tree: every node under at most one parent, no loops.
bool CheckTree(const ModelData& data) {
    // Being a root counts as one parent, so a root that is also some node's child reaches 2 and is
    // refused.
    std::vector<int> parents(data.nodes.size(), 0);
    for (int r : data.roots) {
        if (r < 0 || static_cast<size_t>(r) >= data.nodes.size()) return false;
        ++parents[static_cast<size_t>(r)];
    }
    for (const auto& n : data.nodes)
        for (int c : n.children) {
            // Checked here for all nodes, so the walk below can index without testing again.
            if (c < 0 || static_cast<size_t>(c) >= data.nodes.size()) return false;
            ++parents[static_cast<size_t>(c)];
        }
    for (int count : parents)
        if (count > 1) return false;
    // With one parent each, a loop is a set of nodes no root reaches.
    std::vector<bool> seen(data.nodes.size(), false);
    // An explicit stack, so a deep hierarchy does not use up the call stack.
    std::vector<int> stack(data.roots.begin(), data.roots.end());
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        if (seen[static_cast<size_t>(i)]) return false;
        seen[static_cast<size_t>(i)] = true;
        for (int c : data.nodes[static_cast<size_t>(i)].children) stack.push_back(c);
    }
    // Two nodes that are each other's child both have a count of 1 yet are never reached, which
    // gives the loop away. A node that is neither a root nor a child has count 0 and passes.
    for (size_t i = 0; i < data.nodes.size(); ++i)
        if (!seen[i] && parents[i] > 0) return false;
    return true;
}

}  // namespace

// Builds images, materials, meshes and nodes in that order, since each step checks its indices
// against the ones before. A bad image or material link is softened to "none", while broken mesh
// data or a broken hierarchy gives nullopt with a warning.
std::optional<ModelData> GltfReader::Read(std::span<const uint8_t> bytes, std::string_view what) {
    const std::string name(what);
    tinygltf::Model m;
    tinygltf::TinyGLTF loader;
    DecodedImages decoded;
    decoded.what = name;
    // The loader keeps a pointer to decoded, which therefore has to live through the load call.
    loader.SetImageLoader(DecodeImage, &decoded);
    std::string err, warn;
    // The load call takes the length as an unsigned int, so a larger input is refused before the
    // cast could cut it short.
    if (bytes.empty() || bytes.size() > UINT32_MAX ||
        !loader.LoadBinaryFromMemory(&m, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()))) {
        Log::Warning(name + ": not a readable glTF binary" + (err.empty() ? std::string() : ": " + err));
        return std::nullopt;
    }

    ModelData data;
    for (size_t i = 0; i < m.images.size(); ++i) {
        auto it = decoded.images.find(static_cast<int>(i));
        // An empty image fills the place of one that failed, so the image numbers used by
        // materials still line up.
        data.images.push_back(it != decoded.images.end() ? std::move(it->second) : Image(0, 0));
    }
    for (const auto& mat : m.materials) {
        ModelMaterial out;
        ReadMaterial(m, mat, out);
        // From here on an index of 0 or more always names an image with pixels, and -1 means no
        // texture.
        if (out.image >= 0 && (static_cast<size_t>(out.image) >= data.images.size() ||
                               data.images[static_cast<size_t>(out.image)].empty()))
            out.image = -1;
        data.materials.push_back(out);
    }

    // Meshes are read once and shared by every node that draws them.
    std::vector<std::vector<ModelPrimitive>> meshes;
    for (size_t mi = 0; mi < m.meshes.size(); ++mi) {
        std::vector<ModelPrimitive> prims;
        const auto& mesh = m.meshes[mi];
        for (size_t pi = 0; pi < mesh.primitives.size(); ++pi) {
            const auto& p = mesh.primitives[pi];
            auto read = ReadPrimitive(m, p, mesh.name, what);
            if (!read) {
                // Skips just this primitive; ReadPrimitive has already logged why.
                if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;
                Log::Warning(name + ": mesh " + mesh.name + " points outside its data");
                return std::nullopt;
            }
            // A missing or out-of-range material becomes -1.
            const int material = p.material >= 0 && static_cast<size_t>(p.material) < data.materials.size() ? p.material : -1;
            prims.push_back({std::move(read), material});
        }
        // Added even when no primitive is left, because nodes refer to meshes by position in this
        // list.
        meshes.push_back(std::move(prims));
    }

    for (const auto& n : m.nodes) {
        ModelNode node;
        node.name = n.name;
        ReadTransform(n, node);
        if (n.mesh >= 0) {
            if (static_cast<size_t>(n.mesh) >= meshes.size()) {
                Log::Warning(name + ": node " + n.name + " names a missing mesh");
                return std::nullopt;
            }
            // Copies the list, but the shared pointers in it still lead to the same meshes.
            node.primitives = meshes[static_cast<size_t>(n.mesh)];
        }
        // Nodes are added in file order, so these child numbers stay valid as they are; CheckTree
        // tests their range afterwards.
        node.children = n.children;
        data.nodes.push_back(std::move(node));
    }
    // A file that names no default scene uses its first; without such a scene the root list stays
    // empty.
    const int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
    if (static_cast<size_t>(scene) < m.scenes.size()) data.roots = m.scenes[static_cast<size_t>(scene)].nodes;
    if (!CheckTree(data)) {
        Log::Warning(name + ": its nodes do not form a tree");
        return std::nullopt;
    }
    return data;
}

}  // namespace engine
