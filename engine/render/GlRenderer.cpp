// The OpenGL renderer.
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Sky.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/Halo.h"
#include "engine/render/WaterSurface.h"

namespace engine {

namespace {
// Draws the scene with OpenGL, one frame per call of Render. Render gathers lights, projectors and
// cameras; DrawCamera lists what a camera sees, sorts it and draws the sea's mirror picture;
// DrawView then issues the items, and image effects and the overlay follow. Programs, meshes,
// terrain tiles and render targets are made on first use and kept in maps, and Render drops those
// meshes, tiles and targets whose owners are gone. Init must have succeeded before Render draws
// anything, and the OpenGL context must be current throughout. Blend state, write masks and
// currentProgram_ are shared by the draw methods, so code that changes them must go through
// ApplyBlend and UseProgram.
constexpr int kFloatsPerVertex = 12;  // position, normal, colour, uv
constexpr int kFamilyTerrainBake = 100;  // a program of the renderer's own, named by no material
constexpr int kMaxBakeSize = 1024;
// The five ground layers of a bake take units 2 to 6, counted up from kUnitLayer0, so the next
// free unit is 7.
enum TexUnit { kUnitMain = 0, kUnitSplat1 = 1, kUnitLayer0 = 2, kUnitProjector = 7, kUnitReflection = 8, kUnitEnv = 9 };
constexpr int kEnvSize = 64;  // texels along a face of the sky's reflection cube

// A colour for a terrain layer from what its texture is called: what the ground shows where a
// tile has no mix, and the base of the vertex colours.
Color LayerColor(const std::string& texture) {
    // A case-sensitive search of the whole path. The tests below run in order and the first match
    // wins, so a name holding both "rock" and "desert" gets the rock colour.
    auto has = [&](const char* w) { return texture.find(w) != std::string::npos; };
    if (has("water") || has("sea")) return {0.12f, 0.3f, 0.5f, 1};
    if (has("peak") || has("snow") || has("rock") || has("artic")) return {0.78f, 0.78f, 0.8f, 1};
    if (has("city") || has("urban")) return {0.55f, 0.52f, 0.5f, 1};
    if (has("forest")) return {0.2f, 0.38f, 0.18f, 1};
    if (has("desert") || has("sand") || has("oriental")) return {0.76f, 0.68f, 0.48f, 1};
    return {0.42f, 0.55f, 0.3f, 1};
}

// A ground layer of open water, which the sea surface draws over at sea level.
bool IsWaterLayer(const TerrainLayer& layer) {
    const std::string& n = layer.texture;
    const size_t slash = n.find_last_of('/');
    const std::string file = slash == std::string::npos ? n : n.substr(slash + 1);
    // rfind at position 0 is a prefix test on the file name alone: "ground/water_deep.png" counts
    // as water, "seaside/grass.png" does not.
    return file.rfind("water", 0) == 0 || file.rfind("sea", 0) == 0;
}

struct Plane {
    Vec3 n;
    float d;
};

// The six planes of a view-projection matrix, normals pointing inwards.
std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
    std::array<Plane, 6> p;
    // glm indexes by column first, so a row has to be picked out of the four columns.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is inside when -w <= x <= w, and likewise for y and z. Written as rows of the
    // matrix, x >= -w becomes r3 + r0 and x <= w becomes r3 - r0.
    Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(Vec3(raw[i]));
        // Dividing n and d by the same length makes the plane test yield a distance in world
        // units, which BoxVisible compares with a box size. A zero length leaves the plane
        // undivided.
        p[i] = {Vec3(raw[i]) / (len > 0 ? len : 1), raw[i].w / (len > 0 ? len : 1)};
    }
    return p;
}

bool BoxVisible(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const auto& p : planes) {
        // The box's reach along the plane's normal: normal (0.6, 0.8, 0) and extents (1, 2, 3)
        // give 2.2. The box is out when its centre lies further than that behind one plane. A box
        // outside near a corner of the view may still pass, which costs a draw but loses nothing.
        float r = b.extents.x * std::abs(p.n.x) + b.extents.y * std::abs(p.n.y) + b.extents.z * std::abs(p.n.z);
        if (glm::dot(p.n, b.center) + p.d < -r) return false;
    }
    return true;
}

// Sets the blending and both write masks together, so a draw never inherits half of the previous
// one's state. glClear obeys these masks too, which is why callers switch to opaque with both
// writes on before they clear.
void ApplyBlend(BlendMode b, bool depthWrite, bool colorWrite) {
    if (b == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, b == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    GLboolean c = colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(c, c, c, c);
}

// The attribute layout of a mesh vertex in its buffer: position, normal, colour, uv.
void SetMeshVertexLayout() {
    // 12 floats make a stride of 48 bytes, with the normal at byte 12, the colour at 24 and the uv
    // at 40. The order must match PushVertex. The pointers are recorded in the bound vertex array
    // and refer to the bound GL_ARRAY_BUFFER, so both must be bound before the call.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(10 * sizeof(float)));
}

// Makes an empty vertex array with its two buffers. The layout stays valid when StreamDraw and the
// overlay code later refill the buffers, because the buffer names do not change.
void SetupStream(unsigned& vao, unsigned& vbo, unsigned& ebo, bool overlay) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    if (overlay) {
        // Overlay vertices are 8 floats: position 2, uv 2, colour 4.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    } else {
        SetMeshVertexLayout();
    }
    glBindVertexArray(0);
}

// Appends kFloatsPerVertex floats; code that derives a vertex index from the array's size depends
// on that count.
void PushVertex(std::vector<float>& v, const Vec3& p, const Vec3& n, const Color& c, const Vec2& uv) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
}
}  // namespace

// One point of view for DrawView and DrawSky: a camera's, its mirror image in the sea, or a face
// of the sky cube. cam stays null for a cube face, which is why those faces go straight to DrawSky
// and not through DrawView, which reads cam.
struct GlRenderer::View {
    Camera* cam = nullptr;
    Mat4 view{1}, proj{1};
    Vec3 eye{0};
    Vec3 right{1, 0, 0}, up{0, 1, 0};
    std::array<Plane, 6> planes;
    int width = 1, height = 1;
    const ShaderInfo* replacement = nullptr;
    // As a plane this gives 1 for whatever point it is multiplied with, so it cuts nothing; the
    // mirror pass puts the sea level here.
    Vec4 clipPlane{0, 0, 0, 1};
    // A sea surface is drawn: the terrain's open water at its level gives way to it.
    bool seaShows = false;
    float seaLevel = 0;
};

enum class ItemKind { Mesh, Terrain, Water, Particles, Line, Trail, Halos };

// One thing to draw for one camera. The raw pointers are borrowed from the scene and hold for the
// current DrawCamera call; mesh shares ownership. Which fields are filled depends on kind: water
// has no bounds or distance, and the halo item has neither object nor shader.
struct GlRenderer::DrawItem {
    ItemKind kind = ItemKind::Mesh;
    int queue = RenderQueue::Geometry;
    float distance = 0;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    const ShaderInfo* shader = nullptr;
    Material* material = nullptr;
    std::shared_ptr<Mesh> mesh;
    Bounds bounds;
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    // The objects freed below are made by Init or after it succeeded. Programs and textures belong
    // to members that release them after this body, so the context must still be current then.
    if (!ready_) return;
    for (auto& [m, g] : meshes_) FreeMesh(g);
    for (auto& [d, t] : terrains_) FreeTerrain(t);
    for (auto& [r, t] : targets_) FreeTarget(t);
    FreeTarget(reflection_);
    FreeTarget(effectA_);
    FreeTarget(effectB_);
    for (Stream* s : {&stream_, &overlayStream_}) {
        glDeleteBuffers(1, &s->vbo);
        glDeleteBuffers(1, &s->ebo);
        glDeleteVertexArrays(1, &s->vao);
    }
    // glDelete calls skip the name 0, so water buffers that were never made need no test.
    glDeleteBuffers(1, &waterVbo_);
    glDeleteBuffers(1, &waterEbo_);
    glDeleteVertexArrays(1, &waterVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    if (envCube_) glDeleteTextures(1, &envCube_);
    for (void* f : frameFences_)
        if (f) glDeleteSync(static_cast<GLsync>(f));
}

void GlRenderer::Warn(const std::string& key, const std::string& text) {
    // insert reports true the first time a key is seen, so a fault met in each frame is logged
    // once. Different texts under the same key also count as one.
    if (warned_.insert(key).second) Log::Warning(text);
}

bool GlRenderer::Init() {
    if (ready_) return true;
    // The lit surface is the fallback of everything: without it nothing can be drawn.
    if (!Program(static_cast<int>(ShaderFamily::Surface), {})) return false;
    // Program remembers a failed build as null, so calling Init again after such a failure fails
    // at once without compiling anew.
    if (!Program(static_cast<int>(ShaderFamily::Overlay), {})) return false;
    textures_ = std::make_unique<GlTextureCache>();
    SetupStream(stream_.vao, stream_.vbo, stream_.ebo, false);
    SetupStream(overlayStream_.vao, overlayStream_.vbo, overlayStream_.ebo, true);
    glGenVertexArrays(1, &emptyVao_);
    // Lets filtering blend across the edges of a cube's faces, which would otherwise show as seams
    // in the small sky cube.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    ready_ = true;
    return true;
}

GlProgram* GlRenderer::Program(int family, const std::set<std::string>& defines) {
    // The key is the family number followed by the defines, such as "100" for the bake or a number
    // with "|REFLECTION|SPECON". The set is sorted, so the same defines give the same key whatever
    // order they were added in.
    std::string key = std::to_string(family);
    for (const auto& d : defines) key += "|" + d;
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    using namespace GlShaderSources;
    // The surface pair is the default. Terrain replaces just the fragment half and so shares the
    // surface vertex shader and its uniforms.
    const char* vs = kSurfaceVertex;
    const char* fs = kSurfaceFragment;
    if (family == kFamilyTerrainBake) vs = kTerrainBakeVertex, fs = kTerrainBakeFragment;
    else switch (static_cast<ShaderFamily>(family)) {
        case ShaderFamily::Terrain: fs = kTerrainFragment; break;
        case ShaderFamily::Sky: vs = kSkyVertex; fs = kSkyFragment; break;
        case ShaderFamily::Water: vs = kWaterVertex; fs = kWaterFragment; break;
        case ShaderFamily::Overlay: vs = kOverlayVertex; fs = kOverlayFragment; break;
        case ShaderFamily::Effect: vs = kEffectVertex; fs = kEffectFragment; break;
        default: break;
    }
    auto p = std::make_unique<GlProgram>();
    if (!p->Build(vs, fs, defines, key)) p.reset();
    GlProgram* raw = p.get();
    programs_[key] = std::move(p);  // a failed build is remembered as null, not retried
    return raw;
}

// Must come before the Set calls, which write to the bound program. The early return relies on
// currentProgram_ being true, so a glUseProgram elsewhere would make it skip a bind that is
// needed.
void GlRenderer::UseProgram(GlProgram& p) {
    if (currentProgram_ == p.id()) return;
    glUseProgram(p.id());
    currentProgram_ = p.id();
    ++stats_.programBinds;
}

// ---- meshes ----

void GlRenderer::FreeMesh(GpuMesh& g) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    glDeleteVertexArrays(1, &g.vao);
    // Also clears the owner and the names, so the next Upload for this entry makes new buffers.
    g = GpuMesh{};
}

// Returns the mesh's GPU copy, made or refreshed when the mesh's version has moved, or null when
// there is nothing to draw. A change to the mesh's arrays without a new version is not seen here.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    if (g.vao && g.owner.lock() != mesh) FreeMesh(g);  // an address reused by a new mesh
    g.owner = mesh;
    if (g.version == mesh->version) return g.invalid || g.indexCount == 0 ? nullptr : &g;
    // Stored before the checks, so a mesh with bad indices is examined once per version and not in
    // each frame.
    g.version = mesh->version;
    const size_t n = mesh->vertices.size();
    // Indices past the vertices would read outside the buffer: such a mesh is not drawn.
    g.invalid = std::any_of(mesh->triangles.begin(), mesh->triangles.end(), [n](uint32_t i) { return i >= n; });
    if (g.invalid) {
        Warn("mesh:" + std::to_string(reinterpret_cast<uintptr_t>(mesh.get())),
             "mesh '" + mesh->name + "' has indices past its " + std::to_string(n) + " vertices; not drawn");
        return nullptr;
    }
    // The names are made once per entry; a later version refills the same buffers. The vertex
    // array remembers the element buffer and the attribute layout, so drawing needs just the array
    // bound.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        SetMeshVertexLayout();
    }
    std::vector<float> data;
    data.reserve(n * kFloatsPerVertex);
    // Missing attributes are filled in: a zero normal, white, and uv (0, 0). Arrays shorter than
    // the vertices are filled from where they end.
    for (size_t i = 0; i < n; ++i)
        PushVertex(data, mesh->vertices[i], i < mesh->normals.size() ? mesh->normals[i] : Vec3(0),
                   i < mesh->colors.size() ? mesh->colors[i] : Color(1, 1, 1, 1),
                   i < mesh->uv.size() ? mesh->uv[i] : Vec2(0));
    // Drops an incomplete last triangle: 8 indices are drawn as 6.
    size_t count = mesh->triangles.size() / 3 * 3;
    // The vertex array goes first because the element buffer binding belongs to it; without this
    // the indices below would land in the buffer of whichever array was bound last. The
    // GL_ARRAY_BUFFER binding is not part of it and is set separately.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4), mesh->triangles.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(count);
    return g.indexCount ? &g : nullptr;
}

// The GPU copies of meshes nobody holds any more go with them.
void GlRenderer::CollectMeshes() {
    // Terrains go before meshes: erasing a terrain entry lets go of the mesh it owns, so the
    // second loop can free that mesh's buffers in the same pass.
    for (auto it = terrains_.begin(); it != terrains_.end();) {
        if (!it->second.data.expired()) {
            ++it;
            continue;
        }
        FreeTerrain(it->second);
        it = terrains_.erase(it);
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            FreeMesh(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Builds or refreshes the mesh and the two mix textures of a terrain tile. DrawCamera and
// DrawItemNow both call it; as long as the version stands, the second call is a lookup.
GlRenderer::TerrainGpu& GlRenderer::TerrainOf(const std::shared_ptr<TerrainData>& data) {
    TerrainGpu& t = terrains_[data.get()];
    // The comparison with lock() catches new terrain data placed at the address of data that has
    // died, whose version number might happen to match.
    if (t.mesh && t.version == data->version() && t.data.lock() == data) return t;
    t.data = data;
    t.version = data->version();
    // The same Mesh is refilled, so its entry in meshes_, which is keyed by address, stays in use.
    if (!t.mesh) t.mesh = std::make_shared<Mesh>();
    Mesh& m = *t.mesh;
    m.Clear();
    m.name = "terrain";
    const int n = data->heightmapResolution();
    const Vec3 size = data->size();
    const int ar = data->alphamapResolution(), layers = data->alphamapLayers();
    const bool mixed = layers > 0 && ar > 0 && !data->alphamaps().empty();
    std::vector<Color> layerColors;
    for (const auto& l : data->terrainLayers()) layerColors.push_back(LayerColor(l.texture));
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            // Dividing by n - 1 puts the last column exactly on the far edge: with n = 5, column 2
            // gives 0.5 and column 4 gives 1.
            float u = static_cast<float>(col) / (n - 1), v = static_cast<float>(row) / (n - 1);
            m.vertices.push_back({u * size.x, data->GetHeight(col, row), v * size.z});
            m.normals.push_back(data->GetInterpolatedNormal(u, v));
            m.uv.push_back({u, v});
            Color c{0, 0, 0, 1};
            float total = 0;
            if (mixed) {
                // The mix has its own resolution, so the nearest cell is taken. At u = 1 the
                // product equals ar, one past the end, and min brings it back: with ar = 4, index
                // 4 becomes 3.
                int ac = std::min(ar - 1, static_cast<int>(u * ar)), arow = std::min(ar - 1, static_cast<int>(v * ar));
                for (int l = 0; l < layers; ++l) {
                    float w = data->GetAlphamap(ac, arow, l);
                    c = c + layerColors[l] * w;
                    total += w;
                }
            }
            // Dividing by the total keeps full brightness where weights do not add up to 1. A
            // total of 0 has no colour to scale, so a general ground colour stands in.
            m.colors.push_back(total > 0 ? Color(c.r / total, c.g / total, c.b / total, 1) : LayerColor(""));
        }
    for (int row = 0; row + 1 < n; ++row)
        for (int col = 0; col + 1 < n; ++col) {
            // The corners of one cell, rows being n vertices apart. With n = 3 the first cell has
            // a = 0, b = 1, c = 3, d = 4 and gives triangles 0 3 1 and 1 3 4.
            uint32_t a = row * n + col, b = a + 1, c = a + n, d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    m.RecalculateBounds();
    // Moves the mesh's version; without it Upload would keep the old buffers.
    m.MarkChanged();
    // The mix as two textures: layers 0..3 in the first one's channels, layer 4 in the second.
    if (!t.splat0) glGenTextures(1, &t.splat0);
    if (!t.splat1) glGenTextures(1, &t.splat1);
    // A tile without a mix gets a single zero texel, so the samplers still have a complete texture
    // to read.
    int res = mixed ? ar : 1;
    std::vector<uint8_t> a(static_cast<size_t>(res) * res * 4, 0), b(static_cast<size_t>(res) * res * 4, 0);
    for (int row = 0; row < res; ++row)
        for (int col = 0; col < res; ++col) {
            size_t i = (static_cast<size_t>(row) * res + col) * 4;
            // Layers past the fifth have no channel and are left out of the mix.
            for (int l = 0; l < std::min(layers, 5) && mixed; ++l) {
                // For res = 4, row 1, column 2, i is 24: layer 2 goes to a[26] and layer 4 to
                // b[24].
                uint8_t w = Color::ToByte(data->GetAlphamap(col, row, l));
                if (l < 4) a[i + l] = w;
                else b[i] = w;
            }
        }
    for (auto [id, px] : {std::pair{t.splat0, &a}, std::pair{t.splat1, &b}}) {
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, res, res, 0, GL_RGBA, GL_UNSIGNED_BYTE, px->data());
        // OpenGL's default minifying filter wants mipmaps, and without them the texture would
        // count as incomplete; plain linear filtering avoids that.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return t;
}

void GlRenderer::FreeTerrain(TerrainGpu& t) {
    // The tile's mesh buffers are not freed here, since they belong to meshes_. Setting base to 0
    // also makes BakeTerrain start over.
    for (unsigned* id : {&t.splat0, &t.splat1, &t.base})
        if (*id) glDeleteTextures(1, id);
    t.splat0 = t.splat1 = t.base = 0;
}

// Mixing five ground textures per pixel every frame is most of a frame on a software driver;
// the mix only changes with the tile's data, so it is drawn once into a mipmapped picture of the
// tile, fine enough to keep the layers' own texels.
void GlRenderer::BakeTerrain(TerrainGpu& t, const TerrainData& data, int layerCount) {
    // The picture is drawn again when the data's version or the number of layers changes.
    // t.version comes from TerrainOf, which therefore has to run first.
    if (t.base && t.baseVersion == t.version && t.baseLayers == layerCount) return;
    GlProgram* p = Program(kFamilyTerrainBake, {});
    GpuMesh* g = p ? Upload(t.mesh) : nullptr;
    if (!g) return;
    const auto& layers = data.terrainLayers();
    const Vec3 size = data.size();
    float finest = 1e9f;  // metres per layer texel
    int waterLayer = -1;
    for (int i = 0; i < layerCount; ++i) {
        TexturePtr tex = textures_->Named(layers[i].texture);
        // A texture that cannot be had counts as 64 texels wide for the size estimate.
        int w = tex && tex->width() > 0 ? tex->width() : 64;
        // Metres covered by one texel, by the shorter side of the layer's tile; the finest layer
        // decides the size of the whole picture.
        finest = std::min(finest, std::min(layers[i].tileSize.x, layers[i].tileSize.y) / w);
        // The first water layer is remembered for the shader; -1 says there is none.
        if (waterLayer < 0 && IsWaterLayer(layers[i])) waterLayer = i;
    }
    // A 100 m terrain with a 25 m layer of 128 texels has 0.195 m per texel and wants 512. No
    // layers, or a tile size of zero, leave the smallest picture of 64.
    int want = finest < 1e9f && finest > 0 ? static_cast<int>(std::ceil(std::max(size.x, size.z) / finest)) : 64;
    int res = 64;
    while (res < want && res < kMaxBakeSize) res *= 2;
    // Storage is made again only for a new size; a change of the mix draws into the same texture.
    if (!t.base || t.baseSize != res) {
        if (!t.base) glGenTextures(1, &t.base);
        glBindTexture(GL_TEXTURE_2D, t.base);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, res, res, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.baseSize = res;
    }
    // A framebuffer for this one draw. The method ends with framebuffer 0 bound and the viewport
    // changed, which suits DrawCamera because it bakes while listing items, before it binds its
    // own destination.
    unsigned fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.base, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, res, res);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        ApplyBlend(BlendMode::Opaque, false, true);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        UseProgram(*p);
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
        glBindTexture(GL_TEXTURE_2D, t.splat0);
        glActiveTexture(GL_TEXTURE0 + kUnitSplat1);
        glBindTexture(GL_TEXTURE_2D, t.splat1);
        p->Set("uSplat0", static_cast<int>(kUnitMain));
        p->Set("uSplat1", static_cast<int>(kUnitSplat1));
        // All uploaded before any is bound: an upload binds on the active unit.
        unsigned textures[5];
        for (int i = 0; i < 5; ++i) textures[i] = i < layerCount ? textures_->ForName(layers[i].texture) : textures_->white();
        int units[5];
        Vec4 st[5];
        for (int i = 0; i < 5; ++i) {
            units[i] = kUnitLayer0 + i;
            glActiveTexture(GL_TEXTURE0 + kUnitLayer0 + i);
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            // Slots past the layer count hold a white texture with a 1 by 1 tile, so all five
            // array elements are defined.
            Vec2 tile = i < layerCount ? layers[i].tileSize : Vec2(1);
            Vec2 off = i < layerCount ? layers[i].tileOffset : Vec2(0);
            // The lower limit keeps a tile size of zero out of the shader.
            st[i] = Vec4(std::max(tile.x, 0.001f), std::max(tile.y, 0.001f), off.x, off.y);
        }
        // Arrays are set from the location of their first element, five values at a time.
        glUniform1iv(p->Location("uLayer"), 5, units);
        glUniform4fv(p->Location("uLayerST"), 5, &st[0].x);
        p->Set("uLayerCount", layerCount);
        p->Set("uWaterLayer", waterLayer);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        // The mipmaps are made from the finished picture, so this must follow the draw. It
        // replaces the last layer's texture on the active unit, which is no longer needed.
        glBindTexture(GL_TEXTURE_2D, t.base);
        glGenerateMipmap(GL_TEXTURE_2D);
        // Recorded on success alone, so a picture that was not drawn is not taken for a current
        // one.
        t.baseVersion = t.version;
        t.baseLayers = layerCount;
    } else {
        Warn("terrain-bake", "the terrain's ground picture cannot be drawn on this driver");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glEnable(GL_DEPTH_TEST);
}

// ---- render targets ----

void GlRenderer::FreeTarget(Target& t) {
    if (t.msFbo) glDeleteFramebuffers(1, &t.msFbo);
    for (unsigned* rb : {&t.msColor, &t.msDepth})
        if (*rb) glDeleteRenderbuffers(1, rb);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // This clears alive as well; MakeTarget saves it beforehand because its target still belongs
    // to the same render texture.
    t = Target{};
}

// Makes t fit the requested size and format, or leaves it alone when it already does. A false
// return means t holds no usable framebuffer, so the caller has to draw elsewhere or not at all.
bool GlRenderer::MakeTarget(Target& t, int w, int h, bool half, bool depth, int samples) {
    if (w <= 0 || h <= 0) return false;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The limited number is what gets stored and compared: asked for 8 on a driver that allows 4,
    // the target is made with 4 and still matches in the next frame.
    samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
    if (t.fbo && t.width == w && t.height == h && t.half == half && t.hasDepth == depth && t.samples == samples)
        return true;
    auto alive = t.alive;
    FreeTarget(t);
    t.alive = alive;
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, half ? GL_RGBA16F : GL_RGBA8, w, h, 0, GL_RGBA, half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) {
        // Depth is not sampled by a material later, so a renderbuffer serves and no texture is
        // needed.
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Warn("fbo", "a render target cannot be made on this driver");
        FreeTarget(t);
        t.alive = alive;
        return false;
    }
    t.width = w;
    t.height = h;
    t.half = half;
    t.hasDepth = depth;
    // Kept as asked for even if the multisampled part fails below, so the failing attempt is not
    // repeated in each frame.
    t.samples = samples;
    // A multisampled picture is kept in a second framebuffer, because materials read the plain
    // texture t.color. DrawCamera copies one into the other after drawing, which needs both to
    // have the same size and colour format.
    if (samples > 1) {
        glGenFramebuffers(1, &t.msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.msFbo);
        glGenRenderbuffers(1, &t.msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, half ? GL_RGBA16F : GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
        if (depth) {
            glGenRenderbuffers(1, &t.msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.msDepth);
        }
        bool msOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!msOk) {
            // Drawn without smoothing rather than not at all.
            Warn("fbo-ms", "a multisampled render target cannot be made on this driver; drawn without");
            glDeleteFramebuffers(1, &t.msFbo);
            for (unsigned* rb : {&t.msColor, &t.msDepth})
                if (*rb) glDeleteRenderbuffers(1, rb);
            // With msFbo back at 0, DrawCamera sees nothing to resolve and the plain framebuffer
            // stays in use.
            t.msFbo = t.msColor = t.msDepth = 0;
        }
    }
    return true;
}

GlRenderer::Target* GlRenderer::TargetOf(RenderTexture& rt) {
    if (!rt.valid()) {
        Warn("target:" + rt.name, "render target '" + rt.name + "' has no size; not drawn");
        return nullptr;
    }
    Target& t = targets_[&rt];
    // A different token means that another render texture now lives at this address, so the old
    // pictures are not its own.
    if (t.alive && t.alive != rt.LifeToken()) FreeTarget(t);
    t.alive = rt.LifeToken();
    if (!MakeTarget(t, rt.width, rt.height, rt.format == RenderTextureFormat::ARGBHalf, rt.depthBits > 0,
                    rt.antiAliasing))
        return nullptr;
    return &t;
}

// ---- the frame ----

void GlRenderer::Render() {
    // Cleared even when nothing gets drawn, so that a skipped frame does not report the numbers of
    // the one before.
    stats_ = RenderStats{};
    if (!ready_) return;
    ++frame_;
    // A minimised window has no pixels: nothing to draw into.
    if (Screen::width <= 0 || Screen::height <= 0) return;
    // Code outside the renderer may have bound another program since the last frame; 0 makes the
    // first UseProgram bind for certain.
    currentProgram_ = 0;
    CollectMeshes();
    textures_->Collect(frame_);
    // Entries are keyed by the render texture's address, so the token, not the address, tells
    // whether the texture is still there. It is checked before a camera could use a stale entry.
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (!it->second.alive || !*it->second.alive) {
            FreeTarget(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }

    sun_ = nullptr;
    pointLights_.clear();
    for (Light* l : Runtime::Current().FindObjectsOfType<Light>()) {
        if (!l->isActiveAndEnabled()) continue;
        if (l->type == LightType::Directional) {
            // The first active directional light becomes the sun and further ones are passed over.
            // Every other light type is treated as a point light, provided its intensity is above
            // 0.
            if (!sun_) sun_ = l;
        } else if (l->intensity > 0) {
            pointLights_.push_back(l);
        }
    }
    // Runs after the sun is chosen, because DrawSky reads sun_, and before the cameras, so shiny
    // materials mirror this frame's sky. It is repeated for a new sky or a moved request count.
    if (Sky* sky = Sky::current(); sky && (!envCube_ || envSky_ != sky || envRequest_ != sky->reflectionRequests))
        RefreshReflection(*sky);
    projectors_.clear();
    for (Projector* pr : Runtime::Current().FindObjectsOfType<Projector>())
        if (pr->isActiveAndEnabled()) projectors_.push_back(pr);

    std::vector<Camera*> targetCams, screenCams;
    for (Camera* c : Camera::allCameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->renderOnDemand) {
            // Requests do not add up: three calls of Camera::Render between two frames lead to one
            // drawing.
            if (c->renderRequests <= 0) continue;
            c->renderRequests = 0;
        }
        (c->targetTexture ? targetCams : screenCams).push_back(c);
    }
    // A higher depth is drawn later and so on top. The stable sort leaves cameras of equal depth
    // in the order they were enabled.
    auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
    std::stable_sort(targetCams.begin(), targetCams.end(), byDepth);
    std::stable_sort(screenCams.begin(), screenCams.end(), byDepth);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear is limited by the scissor box and the write masks, so both are reset to cover the
    // whole window. The clear colour remains visible where no screen camera draws.
    glDisable(GL_SCISSOR_TEST);
    ApplyBlend(BlendMode::Opaque, true, true);
    glViewport(0, 0, Screen::width, Screen::height);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (QualitySettings::antiAliasing > 0) glEnable(GL_MULTISAMPLE);

    // Targets first, so a screen camera's materials see this frame's pictures.
    for (Camera* c : targetCams) DrawCamera(*c);
    for (Camera* c : screenCams) DrawCamera(*c);
    DrawOverlay();

    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    LimitFramesInFlight();
    stats_.gpuMeshes = static_cast<int>(meshes_.size());
    stats_.gpuTextures = textures_->gpuTextureCount();
    stats_.gpuTargets = static_cast<int>(targets_.size());
}

// A driver queues the frames it is handed and keeps each one's commands until they are drawn. When
// nothing paces the loop (no vertical sync, an offscreen surface, a software rasteriser falling
// behind on a busy machine) that queue fills to the driver's limit: gigabytes of recorded commands
// on a software driver, and seconds of input lag anywhere. A fence per frame keeps at most two in
// flight; a pacing driver never makes the wait long.
void GlRenderer::LimitFramesInFlight() {
    constexpr std::size_t kFramesInFlight = 2;
    // Marks the end of this frame's commands in the queue; once it is signalled, the frame has
    // been drawn.
    frameFences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // After the third frame is queued this waits for the first, which leaves two in flight.
    while (frameFences_.size() > kFramesInFlight) {
        auto fence = static_cast<GLsync>(frameFences_.front());
        frameFences_.pop_front();
        // A null entry means that OpenGL could not make the fence; there is nothing to wait for or
        // delete.
        if (!fence) continue;
        constexpr GLuint64 kOneSecond = 1000000000ull;
        // The flush bit sends the fence itself to the driver, as waiting on one that was never
        // submitted would not end. After a second the loop goes on anyway, so a stalled driver
        // slows the game but does not hang it.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
        glDeleteSync(fence);
    }
}

// Draws one camera from start to finish. It first lists and sorts the visible items, then draws
// the mirror picture if the sea wants one, then the scene, directly or through the effect picture,
// and last copies results out of a render target. The mirror has to be done first because the
// water samples it in the main pass.
void GlRenderer::DrawCamera(Camera& cam) {
    Runtime& rt = Runtime::Current();
    View v;
    v.cam = &cam;
    unsigned destFbo = 0;
    int fullW = Screen::width, fullH = Screen::height;
    Target* target = nullptr;
    if (cam.targetTexture) {
        target = TargetOf(*cam.targetTexture);
        // The target could not be made; the camera is skipped rather than drawn onto the screen.
        if (!target) return;
        destFbo = target->drawFbo();
        fullW = target->width;
        fullH = target->height;
    }
    const ViewportRect& r = cam.rect;
    // The lower left corner of the camera's part: a rect of x 0.5 and width 0.5 on a 1280 pixel
    // wide screen starts at 640 and is 640 wide.
    int vx = static_cast<int>(r.x * fullW), vy = static_cast<int>(r.y * fullH);
    v.width = cam.pixelWidth();
    v.height = cam.pixelHeight();
    if (v.width <= 0 || v.height <= 0) return;
    ++stats_.cameras;
    const Transform& t = cam.sceneObject().transform();
    v.eye = t.position();
    v.right = t.right();
    v.up = t.up();
    v.view = cam.worldToCameraMatrix();
    v.proj = cam.projectionMatrix();
    // Taken from projection times view, the planes are in world space, the space the bounds are
    // given in.
    v.planes = FrustumPlanes(v.proj * v.view);
    if (!cam.replacementShader.empty()) {
        v.replacement = ShaderLibrary::Find(cam.replacementShader);
        if (!v.replacement) {
            Warn("shader:" + cam.replacementShader, "unknown replacement shader '" + cam.replacementShader + "'");
            // An unknown name still replaces the objects' own shaders, now by the fallback, so the
            // picture stays uniform.
            v.replacement = &ShaderLibrary::Fallback();
        }
    }

    // What the camera sees, sorted by queue, then by distance.
    std::vector<DrawItem> items;
    auto seen = [&](SceneObject& o) {
        // The mask has 32 bits; the & 31 keeps the shift in range, so layer 33 would test bit 1.
        if (!(cam.cullingMask & (1u << (o.layer() & 31)))) {
            ++stats_.culled;
            return false;
        }
        return true;
    };
    auto inFrustum = [&](const Bounds& b) {
        if (BoxVisible(v.planes, b)) return true;
        ++stats_.culled;
        return false;
    };
    auto queueOf = [](const Material* m, const ShaderInfo* s) {
        // Geometry on the material counts as "not set" and lets the shader's queue through. A
        // material with another number wins over its shader.
        return m && m->renderQueue != RenderQueue::Geometry ? m->renderQueue : s->queue;
    };
    for (MeshRenderer* mr : rt.FindObjectsOfType<MeshRenderer>()) {
        if (!mr->isActiveAndEnabled()) continue;
        SceneObject& o = mr->sceneObject();
        if (!seen(o)) continue;
        auto* filter = o.GetComponent<MeshFilter>();
        // Nothing to draw, and not counted as culled, since the view did not decide it.
        if (!filter || !filter->mesh || filter->mesh->triangles.empty()) continue;
        Bounds b = mr->bounds();
        if (!inFrustum(b)) continue;
        DrawItem it;
        it.object = &o;
        it.component = mr;
        it.mesh = filter->mesh;
        it.material = mr->sharedMaterial().get();
        const std::string shaderName = it.material ? it.material->shader : "";
        it.shader = shaderName.empty() ? &ShaderLibrary::Fallback() : ShaderLibrary::Find(shaderName);
        // Find gives null for an unknown name. A missing material or shader name takes the
        // fallback above without a warning.
        if (!it.shader) {
            Warn("shader:" + shaderName, "unknown shader '" + shaderName + "'; drawn as Legacy/Diffuse");
            it.shader = &ShaderLibrary::Fallback();
        }
        it.queue = queueOf(it.material, it.shader);
        it.bounds = b;
        // Measured to the middle of the bounds, so large objects are ordered by their centre and
        // not by their nearest point.
        it.distance = glm::distance(v.eye, b.center);
        items.push_back(std::move(it));
    }
    for (Terrain* tr : rt.FindObjectsOfType<Terrain>()) {
        if (!tr->isActiveAndEnabled() || !tr->terrainData) continue;
        SceneObject& o = tr->sceneObject();
        if (!seen(o)) continue;
        // Comes before the frustum test because the bounds are those of the tile's mesh, which may
        // not exist yet.
        TerrainGpu& g = TerrainOf(tr->terrainData);
        Mat4 model = o.transform().localToWorldMatrix();
        // The centre is moved by the matrix but the extents are taken as they are, so the test
        // fits tiles that are placed but neither turned nor scaled.
        Bounds b{Vec3(model * Vec4(g.mesh->bounds.center, 1)), g.mesh->bounds.extents};
        if (!inFrustum(b)) continue;
        DrawItem it;
        it.kind = ItemKind::Terrain;
        it.object = &o;
        it.component = tr;
        it.mesh = g.mesh;
        it.material = tr->materialTemplate.get();
        it.shader = ShaderLibrary::Find(it.material ? it.material->shader : "Terrain/Splat5");
        // A material template with a shader of another family cannot draw a terrain, so the
        // standard terrain shader takes its place.
        if (!it.shader || it.shader->family != ShaderFamily::Terrain) it.shader = ShaderLibrary::Find("Terrain/Splat5");
        // With a replacement shader the tile is drawn as a plain surface and its ground picture
        // goes unused, so the bake is skipped.
        if (!v.replacement) {
            const auto& data = *tr->terrainData;
            // Without alphamaps the count is 0 and the bake mixes no layers; otherwise it is
            // limited to what the shader can mix.
            int count = data.alphamaps().empty() ? 0 : std::min(data.alphamapLayers(), it.shader->splatLayers);
            BakeTerrain(g, data, count);
        }
        it.queue = RenderQueue::Geometry;
        it.bounds = b;
        it.distance = glm::distance(v.eye, b.center);
        items.push_back(std::move(it));
    }
    // A replacement pass holds meshes and terrain alone; water, particles, lines, trails and halos
    // are left out of it.
    if (!v.replacement) {
        for (WaterSurface* w : rt.FindObjectsOfType<WaterSurface>()) {
            if (!w->isActiveAndEnabled() || !seen(w->sceneObject())) continue;
            DrawItem it;
            it.kind = ItemKind::Water;
            it.object = &w->sceneObject();
            it.component = w;
            it.shader = ShaderLibrary::Find("Water/Surface");
            // Distance stays 0 and there is no frustum test, as the water's grid is placed around
            // the camera when it is drawn.
            it.queue = it.shader->queue;
            items.push_back(std::move(it));
        }
        for (ParticleSystem* ps : rt.FindObjectsOfType<ParticleSystem>()) {
            if (!ps->isActiveAndEnabled() || ps->particleCount() == 0 || !seen(ps->sceneObject())) continue;
            // Starts as a point at the first particle and grows over the rest. Starting from an
            // empty box at the origin would stretch it there. The particle count was tested above,
            // so front() exists.
            Bounds b{ps->particles().front().position, Vec3(0)};
            for (const Particle& p : ps->particles()) b.Encapsulate(p.position);
            // Particles are drawn around their positions, so the box grows by the largest size: a
            // start size of 2 with an end factor of 3 adds 6 on each side.
            b.extents += Vec3(ps->startSize * std::max(1.0f, ps->endSizeFactor));
            if (!inFrustum(b)) continue;
            DrawItem it;
            it.kind = ItemKind::Particles;
            it.object = &ps->sceneObject();
            it.component = ps;
            it.material = ps->material.get();
            // The system's blend setting picks the shader; its material contributes just the
            // texture and the colour.
            it.shader = ShaderLibrary::Find(ps->blend == ParticleBlend::Additive ? "Particles/Additive"
                                                                                  : "Particles/Alpha Blended");
            it.queue = it.shader->queue;
            it.bounds = b;
            it.distance = glm::distance(v.eye, b.center);
            items.push_back(std::move(it));
        }
        // Lines and trails share this, as both are drawn by DrawRibbon. The middle point of the
        // ribbon stands for its distance. No frustum test is made.
        auto ribbons = [&](auto* r, ItemKind kind, bool additive, Vec3 centre) {
            DrawItem it;
            it.kind = kind;
            it.object = &r->sceneObject();
            it.component = r;
            it.material = r->sharedMaterial().get();
            it.shader = ShaderLibrary::Find(additive ? "Unlit/Additive" : "Unlit/Transparent");
            it.queue = it.shader->queue;
            it.distance = glm::distance(v.eye, centre);
            items.push_back(std::move(it));
        };
        for (LineRenderer* l : rt.FindObjectsOfType<LineRenderer>())
            if (l->isActiveAndEnabled() && l->positions.size() >= 2 && seen(l->sceneObject()))
                ribbons(l, ItemKind::Line, l->additive, l->positions[l->positions.size() / 2]);
        // Every glow in view as one additive draw, after the transparent things.
        bool anyHalo = false;
        for (Halo* h : rt.FindObjectsOfType<Halo>())
            if (h->isActiveAndEnabled() && h->size > 0 && seen(h->sceneObject())) anyHalo = true;
        if (anyHalo) {
            DrawItem it;
            it.kind = ItemKind::Halos;
            // Added to the transparent queue, this places the glows behind the usual transparent
            // items in the order. DrawHalos looks up the halos again, so the item names none.
            it.queue = RenderQueue::Transparent + 100;
            items.push_back(std::move(it));
        }
        for (TrailRenderer* tr : rt.FindObjectsOfType<TrailRenderer>())
            if (tr->isActiveAndEnabled() && tr->points().size() >= 2 && seen(tr->sceneObject()))
                ribbons(tr, ItemKind::Trail, tr->additive, tr->points()[tr->points().size() / 2].position);
    }
    for (const DrawItem& i : items)
        if (i.kind == ItemKind::Water) {
            // Has to happen before the mirror picture below, because the message gives the water's
            // behaviours the chance to fill in the mirror this camera uses. With several waters
            // the last one sets the level.
            v.seaShows = true;
            v.seaLevel = i.object->transform().position().y;
            // The water's own behaviours prepare this camera's view of it (wave inputs, mirror).
            i.object->SendMessage("OnWillRenderObject", static_cast<const Camera*>(&cam));
        }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue decides first. At equal queue and distance the stable sort keeps the order of
        // collection, so such items do not swap from frame to frame.
        if (a.queue != b.queue) return a.queue < b.queue;
        // Opaque near to far (what is hidden costs no shading); blended far to near.
        return a.queue < RenderQueue::Sky ? a.distance < b.distance : a.distance > b.distance;
    });

    // The sea's mirror picture first, from below the water looking up.
    bool wantsReflection = std::any_of(items.begin(), items.end(), [](const DrawItem& i) {
        return i.kind == ItemKind::Water && static_cast<WaterSurface*>(i.component)->EffectiveQuality() == WaterQuality::Reflective;
    });
    if (wantsReflection) {
        WaterSurface* w = nullptr;
        for (auto& i : items)
            if (i.kind == ItemKind::Water) w = static_cast<WaterSurface*>(i.component);
        float scale = std::clamp(w->reflectionScale, 0.1f, 1.0f);
        // The mirror has the camera's shape at a reduced size: 1280 by 720 at scale 0.5 gives 640
        // by 360. A fixed size on the next line overrides it with a square.
        int rw = std::max(1, static_cast<int>(v.width * scale)), rh = std::max(1, static_cast<int>(v.height * scale));
        if (w->reflectionTextureSize > 0) rw = rh = std::clamp(w->reflectionTextureSize, 16, 4096);
        if (MakeTarget(reflection_, rw, rh, false, true)) {
            float h = w->sceneObject().transform().position().y;
            View mirror = v;
            // Mirrors heights about the sea level, y becoming 2h - y: with h = 2, a point at 5
            // goes to 3, then -3, then -1. This turns the winding of triangles around, which does
            // no harm because DrawView switches face culling off.
            Mat4 m = glm::translate(Mat4(1), Vec3(0, h, 0)) * glm::scale(Mat4(1), Vec3(1, -1, 1)) *
                     glm::translate(Mat4(1), Vec3(0, -h, 0));
            mirror.view = v.view * m;
            // The eye goes below the water as well, so that lighting which depends on it fits the
            // mirrored view: height 10 over a sea at 2 becomes -6.
            mirror.eye = Vec3(v.eye.x, 2 * h - v.eye.y, v.eye.z);
            // The stored mirror is used for the camera it was made for; another camera falls back
            // to the plain reflection above.
            if (w->mirror.camera == &cam) {
                // The game's own mirror for this camera (its projection clips below the water).
                mirror.view = w->mirror.view;
                mirror.proj = w->mirror.projection;
                mirror.eye = w->mirror.eye;
            }
            mirror.width = rw;
            mirror.height = rh;
            // A world point gives y - h here, which is negative below the water. The test is on
            // unmirrored positions, since the mirroring sits in the view matrix.
            mirror.clipPlane = Vec4(0, 1, 0, -h);
            glBindFramebuffer(GL_FRAMEBUFFER, reflection_.fbo);
            glViewport(0, 0, rw, rh);
            glDisable(GL_SCISSOR_TEST);
            ApplyBlend(BlendMode::Opaque, true, true);
            glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // The clip plane takes effect only while this is on, so it is switched off again
            // straight after the pass.
            glEnable(GL_CLIP_DISTANCE0);
            DrawView(mirror, items, true);
            glDisable(GL_CLIP_DISTANCE0);
        }
    }

    // Image effects draw the scene into a picture of their own first.
    bool effects = false;
    // Sets the flag when at least one enabled effect is known. Without one, the extra picture and
    // the copy are saved.
    for (const auto& e : cam.imageEffects)
        if (e.enabled) {
            const ShaderInfo* s = ShaderLibrary::Find(e.shader);
            if (s && s->family == ShaderFamily::Effect) effects = true;
            else Warn("effect:" + e.shader, "unknown image effect '" + e.shader + "'; skipped");
        }
    unsigned drawFbo = destFbo;
    int dx = vx, dy = vy;
    // If the picture cannot be made, the scene is drawn straight to its destination without
    // effects.
    if (effects && MakeTarget(effectA_, v.width, v.height, false, true)) {
        drawFbo = effectA_.fbo;
        // The effect picture holds just this camera's part, so drawing starts at its corner; vx
        // and vy are applied again when the last effect writes to the destination.
        dx = dy = 0;
        // A camera that draws over the cameras before it starts from their picture, so its
        // effects work on the whole of it.
        if (cam.clearFlags == CameraClearFlags::Depth || cam.clearFlags == CameraClearFlags::Nothing) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, destFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, effectA_.fbo);
            glBlitFramebuffer(vx, vy, vx + v.width, vy + v.height, 0, 0, v.width, v.height, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
    } else {
        effects = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(dx, dy, v.width, v.height);
    // The viewport limits drawing but not clearing, hence the scissor box of the same size.
    glScissor(dx, dy, v.width, v.height);
    glEnable(GL_SCISSOR_TEST);  // a clear fills the whole target otherwise
    ApplyBlend(BlendMode::Opaque, true, true);
    Color bg = cam.backgroundColor;
    // The horizon's colour lies behind the sky, so a missing or failed sky program leaves a
    // fitting tone.
    if (cam.clearFlags == CameraClearFlags::Skybox) bg = Sky::current() ? Sky::current()->horizonColor() : clearColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        // Keeps the colours of the cameras before but forgets their depth, so this camera draws
        // over them even where they were nearer.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    DrawView(v, items, false);
    // Drawn after the scene and before the effects, which therefore work on the flare too. The
    // mirror picture gets none.
    if (!v.replacement && cam.lensFlare) DrawLensFlare(v);

    if (effects) ApplyEffects(cam, effectA_.color, v.width, v.height, destFbo, vx, vy);
    if (target) {
        if (target->msFbo) {
            // The smoothed picture into the texture materials read.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target->msFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->fbo);
            // Resolving a multisampled framebuffer needs source and destination rectangles of the
            // same size, which holds as both use the camera's own part.
            glBlitFramebuffer(vx, vy, vx + v.width, vy + v.height, vx, vy, vx + v.width, vy + v.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        ++cam.targetTexture->drawCount;
        if (cam.targetTexture->readBackRequested) {
            // Cleared before reading, so one request gives one snapshot. glReadPixels waits for
            // the drawing to finish, which is why it happens on request and not in each frame.
            cam.targetTexture->readBackRequested = false;
            std::vector<uint8_t> px(static_cast<size_t>(target->width) * target->height * 4);
            glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, target->width, target->height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            Image img(target->width, target->height);
            for (int y = 0; y < target->height; ++y)
                for (int x = 0; x < target->width; ++x) {
                    const uint8_t* p = &px[(static_cast<size_t>(y) * target->width + x) * 4];
                    img.SetPixel(x, y, Color::FromBytes(p[0], p[1], p[2], p[3]));
                }
            cam.targetTexture->snapshot = std::move(img);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws a sorted list from one viewpoint. DrawCamera uses it with the same list twice when there
// is a mirror, so it must not depend on state left by the first pass and sets up depth and culling
// itself.
void GlRenderer::DrawView(const View& v, const std::vector<DrawItem>& items, bool reflection) {
    glEnable(GL_DEPTH_TEST);
    // Less or equal, so a fragment at the cleared depth of 1 can still pass.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // meshes of both windings are drawn
    // Starts as true when no sky is wanted: in a replacement pass, or when the camera clears in
    // some way other than Skybox.
    bool skyDrawn = v.replacement != nullptr || v.cam->clearFlags != CameraClearFlags::Skybox;
    for (const DrawItem& it : items) {
        // The sky goes in between the solid and the blended items. Drawn earlier it would be
        // shaded behind the solid ones; drawn later it would miss from what the blended ones mix
        // with.
        if (!skyDrawn && it.queue >= RenderQueue::Sky) {
            DrawSky(v, false);
            skyDrawn = true;
        }
        // The mirror holds what stands above the water: solid things, the sky.
        if (reflection && (it.kind == ItemKind::Water || it.queue >= RenderQueue::Transparent)) continue;
        switch (it.kind) {
            case ItemKind::Water: DrawWater(v, it); break;
            case ItemKind::Particles: DrawParticles(v, it); break;
            case ItemKind::Halos: DrawHalos(v); break;
            case ItemKind::Line:
            case ItemKind::Trail: DrawRibbon(v, it); break;
            default: DrawItemNow(v, it); break;
        }
    }
    // Reached when no item has the sky's queue or a later one, for example in a scene of solid
    // objects alone.
    if (!skyDrawn) DrawSky(v, false);
    // Leaves depth and colour writes on, as the next clear would otherwise skip them.
    ApplyBlend(BlendMode::Opaque, true, true);
}

void GlRenderer::SetFog(GlProgram& p) {
    // 0 means no fog, and the enum's values move up by one to make room for it.
    int fogMode = !RenderSettings::fog ? 0 : 1 + static_cast<int>(RenderSettings::fogMode);
    p.Set("uFogMode", fogMode);
    p.Set("uFogColor", RenderSettings::fogColor);
    p.Set("uFogDensity", RenderSettings::fogDensity);
    p.Set("uFogStart", RenderSettings::fogStartDistance);
    p.Set("uFogEnd", RenderSettings::fogEndDistance);
}


// Sends sun, ambient light, surface values and the nearest point lights for one object. centre and
// radius are its bounding sphere, used to choose the lights.
void GlRenderer::SetLighting(GlProgram& p, const View& v, const Vec3& centre, float radius, const Material* m) {
    Light* sun = sun_;
    // Without a sun the object is lit in white from a fixed slanting direction, so the scene does
    // not go dark.
    Vec3 dir = sun ? sun->sceneObject().transform().forward() : Normalize(Vec3(0.3f, -1, 0.4f));
    p.Set("uSunDir", dir);
    p.Set("uSunColor", sun ? sun->color * sun->intensity : Color(1, 1, 1, 1));
    p.Set("uAmbient", RenderSettings::ambientLight * RenderSettings::ambientIntensity);
    p.Set("uCamPos", v.eye);
    p.Set("uGloss", m ? std::clamp(m->GetFloat("_Glossiness", 0.3f), 0.0f, 1.0f) : 0.3f);
    p.Set("uMetal", m ? std::clamp(m->GetFloat("_Metallic", 0.0f), 0.0f, 1.0f) : 0.0f);
    // Tested by presence, so a material without an emission colour adds no light of its own.
    p.Set("uEmission", m && m->colors.count("_EmissionColor") ? m->GetColor("_EmissionColor") : Color(0, 0, 0, 0));
    // The nearest point lights that reach the object, at most eight.
    struct Near {
        float d;
        Light* l;
    };
    std::vector<Near> near;
    for (Light* l : pointLights_) {
        float d = glm::distance(l->sceneObject().transform().position(), centre);
        // The light's sphere and the object's must overlap: a light 12 away with range 10 is 2
        // short and reaches an object of radius 3, but not one of radius 1.
        if (d - l->range < radius) near.push_back({d, l});
    }
    // Sorted so that a surplus over eight drops the farthest lights. Distance alone counts here,
    // not brightness.
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.d < b.d; });
    int count = std::min<int>(8, static_cast<int>(near.size()));
    Vec4 pos[8], col[8];
    for (int i = 0; i < count; ++i) {
        Vec3 lp = near[i].l->sceneObject().transform().position();
        Color c = near[i].l->color * near[i].l->intensity;
        // The range travels in the fourth component beside the position.
        pos[i] = Vec4(lp, near[i].l->range);
        col[i] = Vec4(c.r, c.g, c.b, 1);
    }
    p.Set("uPointCount", count);
    // With no lights the arrays are uninitialised and are not sent; the count of 0 tells the
    // shader to read none.
    if (count) {
        glUniform4fv(p.Location("uPointPos"), count, &pos[0].x);
        glUniform4fv(p.Location("uPointColor"), count, &col[0].x);
    }
}

// Finds the first projector that reaches the item and hands it to the shader. An item gets at most
// one, so with overlapping projectors the earlier in the list wins.
void GlRenderer::SetProjector(GlProgram& p, const DrawItem& item) {
    Projector* chosen = nullptr;
    Mat4 m(1);
    for (Projector* pr : projectors_) {
        if (!pr->Receives(item.object->layer())) continue;
        // Only a projector whose box reaches the receiver's bounds.
        Mat4 pm = pr->projectionMatrix();
        Vec3 lo(1e30f), hi(-1e30f);
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the signs: 5, binary 101, is the corner (+, -, +).
            Vec3 corner = item.bounds.center + item.bounds.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            Vec4 c = pm * Vec4(corner, 1);
            Vec3 q = Vec3(c) / (c.w != 0 ? c.w : 1);
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        // lo and hi span the box as the projector sees it. It is missed when that span lies wholly
        // to one side of -1..1 on some axis. The test is coarse and may accept a box that merely
        // passes near.
        if (hi.x < -1 || lo.x > 1 || hi.y < -1 || lo.y > 1 || hi.z < -1 || lo.z > 1) continue;
        chosen = pr;
        m = pm;
        break;
    }
    // A program keeps its uniforms from draw to draw, so the 0 has to be sent, or the previous
    // object's projector would stay on.
    p.Set("uProjOn", chosen ? 1 : 0);
    if (!chosen) return;
    // The round blob is the picture when the projector has no texture or its target is not
    // available.
    unsigned tex = textures_->blob();
    if (chosen->texture)
        if (Target* t = TargetOf(*chosen->texture)) tex = t->color;
    glActiveTexture(GL_TEXTURE0 + kUnitProjector);
    glBindTexture(GL_TEXTURE_2D, tex);
    p.Set("uProjTex", static_cast<int>(kUnitProjector));
    p.Set("uProjMat", m);
    p.Set("uProjStrength", std::clamp(chosen->strength, 0.0f, 1.0f));
}

// Draws one mesh or terrain tile. A replacement shader takes over the item's program choice,
// blending and write masks, but the item's material still provides colour and texture.
void GlRenderer::DrawItemNow(const View& v, const DrawItem& it) {
    const ShaderInfo* s = v.replacement ? v.replacement : it.shader;
    const bool terrain = it.kind == ItemKind::Terrain && !v.replacement;
    ShaderFamily family = terrain ? ShaderFamily::Terrain : ShaderFamily::Surface;
    static const std::set<std::string> none;
    // The material's keywords pass through VariantKeywords, and the result is part of the key in
    // Program, so a new combination compiles a program the first time it is met.
    std::set<std::string> defines = ShaderLibrary::VariantKeywords(family, it.material ? it.material->keywords : none);
    if (!terrain && s->specular && !Shader::IsKeywordEnabled("SPECOFF")) defines.insert("SPECON");
    // Without the sky cube there is nothing to mirror. Silhouettes and passes without colour skip
    // it because the result would not show.
    const bool mirrors = !terrain && s->reflective && envCube_ && s->colorWrite && !s->silhouette;
    if (mirrors) defines.insert("REFLECTION");
    GlProgram* p = Program(static_cast<int>(family), defines);
    if (!p) return;
    // Null for an empty or invalid mesh; Upload has already warned about the latter.
    GpuMesh* g = Upload(it.mesh);
    if (!g) return;
    UseProgram(*p);
    Mat4 model = it.object->transform().localToWorldMatrix();
    p->Set("uModel", model);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly: a
    // scale of (2, 1, 1) halves a normal's x where the model matrix would double it.
    p->Set("uNormalMat", glm::transpose(glm::inverse(glm::mat3(model))));
    p->Set("uView", v.view);
    p->Set("uProj", v.proj);
    p->Set("uClipPlane", v.clipPlane);
    SetFog(*p);
    // A silhouette or a depth-only pass shows no lighting, so the light and projector searches are
    // saved.
    if (!s->silhouette && s->colorWrite) {
        // The length of the extents is the radius of a sphere around the box: extents (3, 4, 0)
        // give 5.
        SetLighting(*p, v, it.bounds.center, glm::length(it.bounds.extents), it.material);
        // The kind is tested before the cast, so a terrain's component is not read as a Renderer
        // here.
        if (it.object->GetComponent<Renderer>() == nullptr || it.kind == ItemKind::Terrain ||
            static_cast<Renderer*>(it.component)->receiveShadows)
            SetProjector(*p, it);
        else
            p->Set("uProjOn", 0);
    }
    const Material* m = it.material;
    p->Set("uColor", m ? m->color : Color(1, 1, 1, 1));
    if (terrain) {
        auto data = static_cast<Terrain*>(it.component)->terrainData;
        TerrainGpu& tg = TerrainOf(data);
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
        // White stands in when the ground picture has not been made.
        glBindTexture(GL_TEXTURE_2D, tg.base ? tg.base : textures_->white());
        p->Set("uBase", static_cast<int>(kUnitMain));
        p->Set("uMainST", Vec4(1, 1, 0, 0));  // the picture spans the tile
        p->Set("uSeaShows", v.seaShows ? 1 : 0);
        p->Set("uSeaLevel", v.seaLevel);
        // The ground picture already has its colours, so a material without a colour entry must
        // not tint it.
        if (m && m->colors.count("_Color") == 0) p->Set("uColor", Color(1, 1, 1, 1));
    } else {
        unsigned tex = textures_->white();
        if (m && !m->mainTexture.empty() && !s->silhouette) {
            // A name is looked up among the registered textures, then among the render textures,
            // and last handed to the texture cache by name. A render texture whose target cannot
            // be made leaves white.
            if (TexturePtr t = TextureRegistry::Find(m->mainTexture)) tex = textures_->Get(*t);
            else if (RenderTexture* rtex = RenderTexture::Find(m->mainTexture)) {
                if (Target* tt = TargetOf(*rtex)) tex = tt->color;
            } else tex = textures_->ForName(m->mainTexture);
        }
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
        glBindTexture(GL_TEXTURE_2D, tex);
        p->Set("uMainTex", static_cast<int>(kUnitMain));
        Vec2 sc = m ? m->mainTextureScale : Vec2(1), off = m ? m->mainTextureOffset : Vec2(0);
        p->Set("uMainST", Vec4(sc.x, sc.y, off.x, off.y));
        // -1 lies below any alpha value, so for shaders without a cutout no pixel is dropped by
        // the test.
        p->Set("uCutoff", s->cutout ? (m ? m->GetFloat("_Cutoff", 0.5f) : 0.5f) : -1.0f);
        p->Set("uLit", s->lit ? 1 : 0);
        p->Set("uSilhouette", s->silhouette ? 1 : 0);
        if (mirrors) {
            // OpenGL does not allow a cube sampler and a 2D sampler on the same unit in one draw,
            // so the cube has a unit of its own.
            glActiveTexture(GL_TEXTURE0 + kUnitEnv);
            glBindTexture(GL_TEXTURE_CUBE_MAP, envCube_);
            p->Set("uEnvCube", static_cast<int>(kUnitEnv));
            float gloss = m ? std::clamp(m->GetFloat("_Glossiness", 0.3f), 0.0f, 1.0f) : 0.3f;
            float metal = m ? std::clamp(m->GetFloat("_Metallic", 0.0f), 0.0f, 1.0f) : 0.0f;
            // An explicit _Reflectivity wins. Otherwise gloss sets the strength and metal raises
            // it: gloss 0.3 without metal gives 0.045, gloss 0.8 with full metal gives 0.8.
            p->Set("uReflect", m && m->floats.count("_Reflectivity") ? std::clamp(m->GetFloat("_Reflectivity"), 0.0f, 1.0f)
                                                                     : gloss * (0.15f + 0.85f * metal));
        }
    }
    // Comes last before the draw because it takes the values of the shader in force, which may be
    // the replacement.
    ApplyBlend(s->blend, s->depthWrite, s->colorWrite);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

// Draws the sky over the whole viewport. It reads no camera from the view, so it also serves for
// the faces of the sky cube.
void GlRenderer::DrawSky(const View& v, bool flip) {
    Sky* sky = Sky::current();
    if (!sky) return;
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Sky), {});
    if (!p) return;
    UseProgram(*p);
    // Rotation only: the sky is infinitely far.
    Mat4 rot = v.view;
    // The last column holds the translation. With it cleared, the inverse below turns a point of
    // the picture into a direction from the eye.
    rot[3] = Vec4(0, 0, 0, 1);
    p->Set("uInvViewProj", glm::inverse(v.proj * rot));
    p->Set("uZenith", sky->zenithColor());
    p->Set("uHorizon", sky->horizonColor());
    p->Set("uSunDir", sky->sunDirection());
    p->Set("uMoonDir", sky->moonDirection());
    Light* sun = sun_;
    p->Set("uSunColor", sun ? sun->color : Color(1, 0.95f, 0.85f, 1));
    p->Set("uStars", sky->starVisibility());
    p->Set("uMoonLit", sky->moonIllumination());
    p->Set("uClouds", std::clamp(sky->cloudCover, 0.0f, 1.0f));
    p->Set("uCloudSharp", sky->cloudSharpness);
    p->Set("uCloudColor", sky->cloudColor());
    p->Set("uTime", static_cast<float>(Time::time()));
    p->Set("uFlip", flip ? 1 : 0);
    // No depth is written, so whatever is drawn after the sky is not hidden by it.
    ApplyBlend(BlendMode::Opaque, false, true);
    // The core profile refuses to draw without a vertex array, even where no vertex data is read;
    // this empty one satisfies it.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

// The sky drawn into the six faces of a small cube, for shiny materials to mirror; redrawn only
// when the sky asks (its colours moved), as it costs six sky passes.
void GlRenderer::RefreshReflection(Sky& sky) {
    envSky_ = &sky;
    // Noted before drawing, so a driver that cannot do it is not asked again until the sky makes a
    // new request.
    envRequest_ = sky.reflectionRequests;
    if (!envCube_) {
        glGenTextures(1, &envCube_);
        glBindTexture(GL_TEXTURE_CUBE_MAP, envCube_);
        for (int f = 0; f < 6; ++f)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, kEnvSize, kEnvSize, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        // This filter reads mipmaps, which are made at the end once the six faces are drawn.
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
            glTexParameteri(GL_TEXTURE_CUBE_MAP, w, GL_CLAMP_TO_EDGE);
    }
    // The faces in OpenGL's order, each looking along its axis with OpenGL's up.
    const Vec3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // The up vector may not be parallel to the viewing direction, so the two vertical faces take z
    // instead of y.
    const Vec3 ups[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    unsigned fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, kEnvSize, kEnvSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    View face;
    // A square view of 90 degrees covers one face exactly, so six of them close around the centre
    // without gaps. perspective and lookAt here follow the same default handedness of glm and
    // belong together.
    face.proj = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 10.0f);
    face.width = face.height = kEnvSize;
    bool ok = true;
    for (int f = 0; f < 6 && ok; ++f) {
        // OpenGL numbers the six face targets in a row, so the loop index can be added to the
        // first.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, envCube_, 0);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!ok) break;
        face.view = glm::lookAt(Vec3(0), dirs[f], ups[f]);
        DrawSky(face, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glEnable(GL_DEPTH_TEST);
    if (!ok) {
        Warn("env-cube", "the sky's reflection cannot be drawn on this driver");
        return;
    }
    // Binding on the cube's own unit leaves the others alone. The coarser levels average the
    // finished faces.
    glActiveTexture(GL_TEXTURE0 + kUnitEnv);
    glBindTexture(GL_TEXTURE_CUBE_MAP, envCube_);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    ++reflectionRefreshes_;
}

// Draws one water surface as a grid centred near the camera. The grid is flat; waves and the
// mirror picture are handed to the shader as uniforms and a texture.
void GlRenderer::DrawWater(const View& v, const DrawItem& it) {
    auto* w = static_cast<WaterSurface*>(it.component);
    // The mirror is read only if a picture for it exists, since making one may have failed.
    bool reflective = w->EffectiveQuality() == WaterQuality::Reflective && reflection_.fbo;
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Water),
                           reflective ? std::set<std::string>{"WATER_REFLECTIVE"} : std::set<std::string>{});
    if (!p) return;
    const Material* m = w->material.get();
    // Detail 0 uses half the resolution, 1 three quarters, 2 all of it: 128 becomes 64, 96 or 128.
    // The limits hold for odd settings as well.
    int res = std::clamp(w->resolution * (2 + std::clamp(w->detail, 0, 2)) / 4, 8, 512);
    float radius = std::max(w->radius, 1.0f);
    // One grid is kept for the renderer, so it is built again when the wanted resolution or radius
    // differs from the last one used.
    if (!waterVao_ || res != waterResolution_ || radius != waterRadius_) {
        // A square grid whose cells grow with the distance from the middle: fine where the
        // camera is, coarse towards the horizon.
        std::vector<float> verts;
        std::vector<uint32_t> idx;
        for (int j = 0; j <= res; ++j)
            for (int i = 0; i <= res; ++i) {
                float u = i * 2.0f / res - 1, t = j * 2.0f / res - 1;
                // Maps -1..1 to -radius..radius, mostly by the square: 0.5 lands at 0.2875 of the
                // radius and 1 at the full radius. The linear 0.15 keeps the middle cells from
                // shrinking to almost nothing.
                auto spread = [&](float s) { return (s < 0 ? -1 : 1) * (0.15f * std::abs(s) + 0.85f * s * s) * radius; };
                verts.insert(verts.end(), {spread(u), 0, spread(t)});
            }
        for (int j = 0; j < res; ++j)
            for (int i = 0; i < res; ++i) {
                // Rows are res + 1 vertices long. With res = 8, the first cell of the second row
                // has corners 9, 10, 18 and 19.
                uint32_t a = j * (res + 1) + i, b = a + 1, c = a + res + 1, d = c + 1;
                idx.insert(idx.end(), {a, c, b, b, c, d});
            }
        if (!waterVao_) {
            glGenVertexArrays(1, &waterVao_);
            glGenBuffers(1, &waterVbo_);
            glGenBuffers(1, &waterEbo_);
        }
        // Bound first, so that the element buffer and the layout below are recorded in it.
        glBindVertexArray(waterVao_);
        glBindBuffer(GL_ARRAY_BUFFER, waterVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * 4), verts.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, waterEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
        waterIndexCount_ = static_cast<int>(idx.size());
        waterResolution_ = res;
        waterRadius_ = radius;
    }
    UseProgram(*p);
    // The grid moves with the camera in whole steps of its finest cell, so it does not swim.
    float step = radius * 2.0f / res * 0.15f;
    Vec3 origin(std::floor(v.eye.x / step) * step, w->sceneObject().transform().position().y,
                std::floor(v.eye.z / step) * step);
    p->Set("uView", v.view);
    p->Set("uProj", v.proj);
    p->Set("uOrigin", origin);
    p->Set("uTime", static_cast<float>(Time::time()));
    p->Set("uClipPlane", v.clipPlane);
    auto packed = w->waves().Pack();
    // With displacement off no waves are sent and the surface stays level.
    if (!w->displacement) packed.clear();
    if (m && m->vectors.count("_GAmplitude")) {
        // The game's four amplitudes for the first four waves (its sea state).
        const Vec4 a = m->GetVector("_GAmplitude");
        // Negative amplitudes become 0. Waves after the fourth keep their own, as the vector has
        // no more components.
        for (size_t i = 0; i < packed.size() && i < 4; ++i) packed[i].shape.x = std::max(0.0f, a[static_cast<int>(i)]);
    }
    int n = static_cast<int>(packed.size());
    p->Set("uWaveCount", n);
    // Taking the address of the first element needs a vector that is not empty.
    if (n) {
        std::vector<Vec4> shape, motion;
        for (auto& k : packed) {
            shape.push_back(k.shape);
            motion.push_back(k.motion);
        }
        glUniform4fv(p->Location("uWaveShape"), n, &shape[0].x);
        glUniform4fv(p->Location("uWaveMotion"), n, &motion[0].x);
    }
    Light* sun = sun_;
    const Vec3 sunDir = sun ? sun->sceneObject().transform().forward() : Normalize(Vec3(0.3f, -1, 0.4f));
    p->Set("uSunDir", sunDir);
    // The glitter follows the sun unless the material names its own direction.
    Vec3 glitter = sunDir;
    if (m && m->vectors.count("_WorldLightDir")) glitter = Vec3(m->GetVector("_WorldLightDir"));
    p->Set("uGlitter", glm::length(glitter) > 1e-4f ? 1.0f : 0.0f);  // a zero direction: no sun glitter
    p->Set("uGlitterDir", Normalize(glitter));
    p->Set("uSunColor", sun ? sun->color * sun->intensity : Color(1, 1, 1, 1));
    p->Set("uAmbient", RenderSettings::ambientLight * RenderSettings::ambientIntensity);
    p->Set("uCamPos", v.eye);
    p->Set("uDeep", w->deepColor);
    p->Set("uShallow", w->shallowColor);
    Sky* sky = Sky::current();
    // A tone about a third of the way from horizon to zenith stands for the mirrored sky; a
    // _ReflectionColor on the material replaces it.
    Color skyColor = sky ? Color::Lerp(sky->horizonColor(), sky->zenithColor(), 0.35f) : clearColor;
    if (m && m->colors.count("_ReflectionColor")) skyColor = m->GetColor("_ReflectionColor");
    p->Set("uSkyColor", skyColor);
    // The scrolling wave maps: the material's own, else the scene's global ones.
    std::string bump = m ? m->GetTexture("_BumpMap") : std::string();
    Vec4 waveOffset = m ? m->GetVector("_WaveOffset") : Vec4(0);
    float waveScale = m ? m->GetFloat("_WaveScale", 0.05f) : 0.05f;
    // The global map brings its own offset and the standard scale; those of the material belong to
    // the material's map and are dropped with it.
    if (bump.empty()) {
        bump = Shader::GetGlobalTexture("_WaterBumpMap");
        waveOffset = Shader::GetGlobalVector("_WaveOffset");
        waveScale = 0.05f;
    }
    const Vec3 centre = m && m->vectors.count("_waterCenter") ? Vec3(m->GetVector("_waterCenter"))
                                                              : w->sceneObject().transform().position();
    p->Set("uBumpOn", bump.empty() ? 0 : 1);
    if (!bump.empty()) {
        glActiveTexture(GL_TEXTURE0 + kUnitMain);
        glBindTexture(GL_TEXTURE_2D, textures_->ForName(bump));
        p->Set("uBump", static_cast<int>(kUnitMain));
        p->Set("uWaveOffset", waveOffset);
        p->Set("uWaveScale", waveScale);
        p->Set("uWaveCentre", centre);
    }
    p->Set("uFoam", std::clamp(w->foamThreshold, 0.0f, 0.99f));
    if (reflective) {
        glActiveTexture(GL_TEXTURE0 + kUnitReflection);
        glBindTexture(GL_TEXTURE_2D, reflection_.color);
        p->Set("uReflection", static_cast<int>(kUnitReflection));
    }
    SetFog(*p);
    // Water writes depth and does not blend, so it hides what lies below it from the items drawn
    // later.
    ApplyBlend(BlendMode::Opaque, true, true);
    glBindVertexArray(waterVao_);
    glDrawElements(GL_TRIANGLES, waterIndexCount_, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

// Uploads and draws one batch in the layout of SetMeshVertexLayout. The caller has already chosen
// program, uniforms and blending. Indices count from the start of this batch.
void GlRenderer::StreamDraw(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, int) {
    glBindVertexArray(stream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
    // Specifying the whole buffer anew lets the driver hand out fresh storage while the GPU still
    // reads the previous batch.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

namespace {
// A streamed draw of the unlit surface program: identity model, the given texture.
void PrepareUnlit(GlProgram& p, const Mat4& view, const Mat4& proj, const Vec4& clip, unsigned tex) {
    // Streamed vertices are already in world space. The uniforms are set in full because
    // DrawItemNow uses the same program for meshes and leaves its own values behind. Fog is left
    // to the caller.
    p.Set("uModel", Mat4(1));
    p.Set("uNormalMat", glm::mat3(1));
    p.Set("uView", view);
    p.Set("uProj", proj);
    p.Set("uClipPlane", clip);
    p.Set("uColor", Color(1, 1, 1, 1));
    p.Set("uMainST", Vec4(1, 1, 0, 0));
    p.Set("uCutoff", -1.0f);
    p.Set("uLit", 0);
    p.Set("uSilhouette", 0);
    p.Set("uProjOn", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    p.Set("uMainTex", 0);
}
}  // namespace

// Draws a particle system as quads facing the camera, or stretched along their motion, in one
// batch.
void GlRenderer::DrawParticles(const View& v, const DrawItem& it) {
    auto* ps = static_cast<ParticleSystem*>(it.component);
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Surface), {});
    if (!p) return;
    UseProgram(*p);
    unsigned tex = ps->material && !ps->material->mainTexture.empty() ? textures_->ForName(ps->material->mainTexture)
                                                                      : textures_->blob();
    PrepareUnlit(*p, v.view, v.proj, v.clipPlane, tex);
    SetFog(*p);
    // Far particles first, so alpha blending layers them right.
    std::vector<const Particle*> order;
    // Pointers are sorted instead of the particles, whose list stays untouched and must not change
    // during the draw.
    for (const Particle& q : ps->particles()) order.push_back(&q);
    std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
        return glm::distance(a->position, v.eye) > glm::distance(b->position, v.eye);
    });
    // At least one column and row, as both are divided by below.
    int cols = std::max(1, ps->sheetColumns), rows = std::max(1, ps->sheetRows);
    std::vector<float> verts;
    std::vector<uint32_t> idx;
    verts.reserve(order.size() * 4 * kFloatsPerVertex);
    idx.reserve(order.size() * 6);
    Color tint = ps->material ? ps->material->color : Color(1, 1, 1, 1);
    // The view's height in metres at 1 m in front of the eye: the drawn size's bounds are fractions of it.
    const float viewHeight = v.cam && !v.cam->orthographic ? 2 * std::tan(v.cam->fieldOfView * 0.5f * kDeg2Rad) : 0;
    // The maximum is lifted to the minimum if set lower, because clamp requires its limits in
    // order.
    const float minSize = std::max(0.0f, ps->minParticleSize), maxSize = std::max(minSize, ps->maxParticleSize);
    for (const Particle* q : order) {
        float size = ps->SizeOf(*q);
        // In an orthographic view, size on screen does not depend on distance, so no limits are
        // applied.
        if (viewHeight > 0) {
            const float atDistance = viewHeight * glm::distance(q->position, v.eye);
            // At 60 degrees the view is 1.155 high per unit of distance, so 11.55 at a distance of
            // 10; a maximum of 0.5 then allows a particle of about 5.8.
            size = std::clamp(size, minSize * atDistance, maxSize * atDistance);
        }
        float half = size * 0.5f;
        Color c = ps->ColorOf(*q) * tint;
        int frame = ps->SheetFrameOf(*q);
        // Frames run left to right from the top row down.
        float u0 = static_cast<float>(frame % cols) / cols, v1 = 1 - static_cast<float>(frame / cols) / rows;
        // In a sheet of 4 columns and 2 rows, frame 5 is column 1 of the lower row: u runs from
        // 0.25 to 0.5 and v from 0 to 0.5.
        float u1 = u0 + 1.0f / cols, v0 = v1 - 1.0f / rows;
        Vec3 r = v.right * half, u = v.up * half;
        if (ps->stretch > 0) {
            // Along the motion as the camera sees it, across it the particle's width.
            const Vec3 view = Normalize(q->position - v.eye);
            // Takes the part of the velocity that points along the line of sight out of it. A
            // particle flying straight at the eye has nothing left, and it keeps its square.
            const Vec3 along = Normalize(q->velocity - view * glm::dot(q->velocity, view));
            if (along != Vec3(0)) {
                u = along * (half * ps->stretch);
                r = Normalize(glm::cross(along, view)) * half;
            }
        }
        // The index of the quad's first corner, which must be read before the four corners are
        // added.
        auto base = static_cast<uint32_t>(verts.size() / kFloatsPerVertex);
        PushVertex(verts, q->position - r - u, Vec3(0), c, {u0, v0});
        PushVertex(verts, q->position + r - u, Vec3(0), c, {u1, v0});
        PushVertex(verts, q->position + r + u, Vec3(0), c, {u1, v1});
        PushVertex(verts, q->position - r + u, Vec3(0), c, {u0, v1});
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
    }
    // Depth is tested but not written, so particles vanish behind solid things without cutting
    // holes into each other.
    ApplyBlend(it.shader->blend, false, true);
    StreamDraw(verts, idx, kFloatsPerVertex);
}

void GlRenderer::DrawHalos(const View& v) {
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Surface), {});
    if (!p) return;
    UseProgram(*p);
    // Without the halo sprite the round blob is used.
    TexturePtr sprite = textures_->Named("lights/halo.png");
    PrepareUnlit(*p, v.view, v.proj, v.clipPlane, sprite ? textures_->Get(*sprite) : textures_->blob());
    p->Set("uFogMode", 0);  // a light shines through the haze that hides the ground
    const float fov = v.cam ? v.cam->fieldOfView : 60;
    // At 60 degrees and 720 pixels a pixel covers about 0.0016 at distance 1, and proportionally
    // more further away.
    const float pixel = 2 * std::tan(fov * 0.5f * kDeg2Rad) / std::max(1, v.height);  // m per pixel at 1 m
    std::vector<float> verts;
    std::vector<uint32_t> idx;
    for (Halo* h : Runtime::Current().FindObjectsOfType<Halo>()) {
        // Repeats the tests DrawCamera made for the shared item, which said only that at least one
        // halo passed them.
        if (!h->isActiveAndEnabled() || h->size <= 0) continue;
        if (v.cam && !(v.cam->cullingMask & (1u << (h->sceneObject().layer() & 31)))) continue;
        const Vec3 c = h->sceneObject().transform().position();
        const float dist = glm::distance(c, v.eye);
        // A glow this close to the eye would fill the picture.
        if (dist < 0.5f) continue;
        // The glow spans twice its size, and never fewer than its few pixels far off.
        const float half = std::max(h->size, h->minPixels * pixel * dist);
        const Vec3 r = v.right * half, u = v.up * half;
        auto base = static_cast<uint32_t>(verts.size() / kFloatsPerVertex);
        PushVertex(verts, c - r - u, Vec3(0), h->color, {0, 0});
        PushVertex(verts, c + r - u, Vec3(0), h->color, {1, 0});
        PushVertex(verts, c + r + u, Vec3(0), h->color, {1, 1});
        PushVertex(verts, c - r + u, Vec3(0), h->color, {0, 1});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
    }
    if (idx.empty()) return;
    ApplyBlend(BlendMode::Additive, false, true);
    StreamDraw(verts, idx, kFloatsPerVertex);
}

// Draws a line or a trail as a strip that turns its flat side to the camera. The path needs at
// least two points, which DrawCamera has checked.
void GlRenderer::DrawRibbon(const View& v, const DrawItem& it) {
    std::vector<Vec3> pts;
    float w0 = 1, w1 = 1;
    Color c0, c1;
    if (it.kind == ItemKind::Line) {
        auto* l = static_cast<LineRenderer*>(it.component);
        pts = l->positions;
        w0 = l->startWidth, w1 = l->endWidth, c0 = l->startColor, c1 = l->endColor;
    } else {
        auto* t = static_cast<TrailRenderer*>(it.component);
        // The newest point is the trail's start (at the object).
        for (auto i = t->points().rbegin(); i != t->points().rend(); ++i) pts.push_back(i->position);
        w0 = t->startWidth, w1 = t->endWidth, c0 = t->startColor, c1 = t->endColor;
    }
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Surface), {});
    if (!p) return;
    UseProgram(*p);
    unsigned tex = it.material && !it.material->mainTexture.empty() ? textures_->ForName(it.material->mainTexture)
                                                                    : textures_->white();
    PrepareUnlit(*p, v.view, v.proj, v.clipPlane, tex);
    // Replaces the white that PrepareUnlit has just set, so it has to follow it.
    if (it.material) p->Set("uColor", it.material->color);
    SetFog(*p);
    std::vector<float> verts;
    std::vector<uint32_t> idx;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 at the first point to 1 at the last, by number of points and not by length;
        // width, colour and u follow it.
        float f = static_cast<float>(i) / (n - 1);
        // The direction between the two neighbours smooths the corners. At the ends the point
        // itself stands in for the missing neighbour.
        Vec3 along = Normalize(pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]);
        // At right angles to both the path and the line to the eye, so the strip shows its full
        // width.
        Vec3 side = Normalize(glm::cross(along, v.eye - pts[i]));
        float half = (w0 + (w1 - w0) * f) * 0.5f;
        Color c = Color::Lerp(c0, c1, f);
        PushVertex(verts, pts[i] - side * half, Vec3(0, 1, 0), c, {f, 0});
        PushVertex(verts, pts[i] + side * half, Vec3(0, 1, 0), c, {f, 1});
        if (i + 1 < n) {
            auto b = static_cast<uint32_t>(i * 2);
            // Point i owns the vertices 2i and 2i + 1, so the first segment gives triangles 0 1 2
            // and 1 3 2. The last point starts no segment.
            idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    ApplyBlend(it.shader->blend, false, true);
    StreamDraw(verts, idx, kFloatsPerVertex);
}

// Adds the sun's glow and four ghosts over the finished scene. Positions are pixels within the
// camera's own viewport, which DrawCamera has left set.
void GlRenderer::DrawLensFlare(const View& v) {
    Sky* sky = Sky::current();
    // The sun counts until one degree below the horizon, where the fade further down reaches 0.
    if (!sky || !sky->lensFlare || sky->sunElevation() < -1) return;
    // A point far off towards the sun stands for it. A w of 0 or less puts it behind the camera,
    // where the division would throw it onto the picture.
    Vec4 clip = v.proj * v.view * Vec4(v.eye + sky->sunDirection() * 1000.0f, 1);
    if (clip.w <= 0) return;
    Vec2 ndc = Vec2(clip) / clip.w;
    // The small margin past the edge lets the flare run on for a moment after the sun has left the
    // picture.
    if (std::abs(ndc.x) > 1.1f || std::abs(ndc.y) > 1.1f) return;
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Overlay), {});
    if (!p) return;
    UseProgram(*p);
    p->Set("uScreen", Vec2(static_cast<float>(v.width), static_cast<float>(v.height)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->blob());
    p->Set("uTex", 0);
    Vec2 sun((ndc.x + 1) * 0.5f * v.width, (ndc.y + 1) * 0.5f * v.height);
    Vec2 centre(v.width * 0.5f, v.height * 0.5f);
    // Ghosts along the line from the sun through the middle of the picture.
    const float along[] = {0, 0.4f, 0.7f, 1.2f, 1.6f};
    const float sizes[] = {0.22f, 0.05f, 0.08f, 0.04f, 0.12f};
    const Color tints[] = {{1, 0.95f, 0.8f, 0.35f}, {0.6f, 0.8f, 1, 0.2f}, {1, 0.7f, 0.4f, 0.15f},
                           {0.5f, 1, 0.6f, 0.2f}, {0.7f, 0.6f, 1, 0.12f}};
    // At half a degree below the horizon this gives 0.5, and from the horizon upwards 1.
    float fade = std::clamp(sky->sunElevation() + 1, 0.0f, 1.0f);
    std::vector<float> verts;
    std::vector<uint32_t> idx;
    for (int i = 0; i < 5; ++i) {
        // 0 is the sun and 1 the middle; larger values lie beyond it. With the sun at x = 1000 and
        // the middle at 640, 1.6 lands at 424.
        Vec2 c = sun + (centre - sun) * along[i];
        // Half the side of the square, as a share of the height: 0.22 of 720 is about 158 pixels.
        float h = sizes[i] * v.height;
        Color t = tints[i] * fade;
        // Overlay vertices have 8 floats, unlike the 12 of the mesh layout.
        auto base = static_cast<uint32_t>(verts.size() / 8);
        for (auto [dx, dy] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
            verts.insert(verts.end(), {c.x + dx * h, c.y + dy * h, (dx + 1) / 2, (dy + 1) / 2, t.r, t.g, t.b, t.a});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
    }
    glDisable(GL_DEPTH_TEST);
    ApplyBlend(BlendMode::Additive, false, true);
    glBindVertexArray(overlayStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayStream_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * 4), verts.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayStream_.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    glEnable(GL_DEPTH_TEST);
}

// Runs the enabled effects one after another, each reading the picture of the one before.
// sourceTex must be the colour of effectA_, and the last effect writes into the camera's part of
// destFbo.
void GlRenderer::ApplyEffects(Camera& cam, unsigned sourceTex, int w, int h, unsigned destFbo, int vx, int vy) {
    std::vector<const ImageEffect*> chain;
    for (const auto& e : cam.imageEffects) {
        const ShaderInfo* s = ShaderLibrary::Find(e.shader);
        // The same filter as in DrawCamera, which calls this only when at least one effect passes
        // it.
        if (e.enabled && s && s->family == ShaderFamily::Effect) chain.push_back(&e);
    }
    glDisable(GL_DEPTH_TEST);
    ApplyBlend(BlendMode::Opaque, false, true);
    glBindVertexArray(emptyVao_);
    unsigned src = sourceTex;
    // The first source is effectA_, so the first result goes to effectB_: reading a texture while
    // drawing into it is undefined. Three effects go from A to B, from B to A, then from A to the
    // destination.
    bool intoB = true;
    for (size_t i = 0; i < chain.size(); ++i) {
        const ImageEffect& e = *chain[i];
        // The part after the slash becomes the define: "ImageEffects/Blur" gives "EFFECT_Blur"
        // and, in capitals, EFFECT_BLUR. A name without a slash is taken whole.
        std::string define = "EFFECT_" + e.shader.substr(e.shader.find('/') + 1);
        std::transform(define.begin(), define.end(), define.begin(), [](unsigned char c) { return std::toupper(c); });
        GlProgram* p = Program(static_cast<int>(ShaderFamily::Effect), {define});
        if (!p) continue;
        bool last = i + 1 == chain.size();
        Target& out = intoB ? effectB_ : effectA_;
        if (last) {
            glBindFramebuffer(GL_FRAMEBUFFER, destFbo);
            glViewport(vx, vy, w, h);
        } else {
            if (!MakeTarget(out, w, h, false, false)) return;
            glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
            glViewport(0, 0, w, h);
        }
        UseProgram(*p);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, src);
        p->Set("uSource", 0);
        // The step from one pixel to the next in texture coordinates, for shaders that read
        // neighbours.
        p->Set("uTexel", Vec2(1.0f / w, 1.0f / h));
        auto val = [&](const char* n, float d) {
            // An effect that leaves a value out gets the default passed beside the name.
            auto f = e.floats.find(n);
            return f == e.floats.end() ? d : f->second;
        };
        p->Set("uRadius", val("_Radius", 2));
        p->Set("uIntensity", val("_Intensity", 1));
        p->Set("uRed", val("_Red", 0));
        p->Set("uNoise", val("noiseFactor", 0.005f));
        p->Set("uTime", val("time", static_cast<float>(Time::time())));
        auto lum = e.vectors.find("lum");
        p->Set("uLum", lum == e.vectors.end() ? Vec4(1) : lum->second);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
        if (!last) {
            // The result becomes the next source, and the other picture the next target.
            src = out.color;
            intoB = !intoB;
        }
    }
    glEnable(GL_DEPTH_TEST);
}

// Draws the user interface over the finished screen, in the order of its command list, from one
// upload of vertices and indices.
void GlRenderer::DrawOverlay() {
    auto* overlay = Runtime::Current().FindSystem<Overlay>();
    if (!overlay) return;
    const OverlayList& list = overlay->Build(Screen::width, Screen::height);
    if (list.commands.empty() || list.vertices.empty()) return;
    GlProgram* p = Program(static_cast<int>(ShaderFamily::Overlay), {});
    if (!p) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Cameras leave their own viewport behind, and overlay positions refer to the whole screen.
    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_DEPTH_TEST);
    UseProgram(*p);
    p->Set("uScreen", Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    p->Set("uTex", 0);
    glBindVertexArray(overlayStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayStream_.vbo);
    static_assert(sizeof(OverlayVertex) == 8 * sizeof(float), "overlay vertices are uploaded as they are");
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(OverlayVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayStream_.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * 4), list.indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayCommand& c : list.commands) {
        // A command reaching past the index list would make the GPU read beyond the buffer, so it
        // is left out.
        if (c.indexCount == 0 || c.firstIndex + c.indexCount > list.indices.size()) continue;
        if (c.clipped) {
            // An empty clip hides the command entirely, and glScissor rejects negative sizes.
            if (c.clip.width <= 0 || c.clip.height <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
        } else {
            // Switched off explicitly, as the clip of the command before would still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        unsigned tex = textures_->white();
        // A render target comes before a texture, and with neither the command draws in its plain
        // vertex colours.
        if (c.target) {
            if (Target* t = TargetOf(const_cast<RenderTexture&>(*c.target))) tex = t->color;
        } else if (c.texture) {
            tex = textures_->Get(*c.texture);
        }
        // Bound after the lookup, because fetching a texture may upload it and change the binding
        // of this unit.
        glBindTexture(GL_TEXTURE_2D, tex);
        ApplyBlend(c.blend == OverlayBlend::Additive ? BlendMode::Additive : BlendMode::Alpha, false, true);
        // Indices past the vertices would read outside the buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4));
        ++stats_.drawCalls;
    }
    // A scissor box left on would limit later clears to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    ApplyBlend(BlendMode::Opaque, true, true);
}

// Reads the window's picture back. Call it after Render and before the buffers are swapped, as the
// back buffer's contents are undefined afterwards.
std::optional<Image> GlRenderer::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    Image img(width, height);
    // OpenGL rows start at the bottom, as the engine's images do.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            // Alpha is set to full, since what blending left in the window's alpha has no meaning
            // for a screenshot.
            img.SetPixel(x, y, Color::FromBytes(p[0], p[1], p[2], 255));
        }
    return img;
}

std::optional<float> GlRenderer::ReadDepth(int x, int y) const {
    // y counts from the bottom, as OpenGL does. Outside the window there is no defined value to
    // read.
    if (x < 0 || y < 0 || x >= Screen::width || y >= Screen::height) return std::nullopt;
    float d = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The raw depth, 0 at the near plane and 1 at the far plane or where nothing was drawn. In a
    // perspective view it does not grow evenly with distance.
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    return d;
}

}  // namespace engine
