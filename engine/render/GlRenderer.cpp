// The OpenGL renderer.
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Terrain.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel, uView, uProj;
out vec3 vNormal; out vec4 vColor; out float vDepth;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec4 view = uView * world;
    vNormal = mat3(uModel) * aNormal;
    vColor = aColor;
    vDepth = view.z;
    gl_Position = uProj * view;
})";

const char* kFragment = R"(#version 330 core
in vec3 vNormal; in vec4 vColor; in float vDepth;
uniform vec4 uColor, uAmbient, uLightColor, uFogColor;
uniform vec3 uLightDir;
uniform int uFogMode; uniform float uFogDensity, uFogStart, uFogEnd;
out vec4 frag;
void main() {
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec4 base = uColor * vColor;
    vec3 lit = base.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse);
    float fog = 1.0;
    float d = abs(vDepth);
    if (uFogMode == 1) fog = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    if (uFogMode == 2) fog = exp(-uFogDensity * d);
    if (uFogMode == 3) fog = exp(-(uFogDensity * d) * (uFogDensity * d));
    frag = vec4(mix(uFogColor.rgb, lit, fog), base.a);
})";

unsigned Compile(GLenum kind, const char* src) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("shader: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

void SetColor(unsigned prog, const char* name, const Color& c) {
    glUniform4f(glGetUniformLocation(prog, name), c.r, c.g, c.b, c.a);
}

// A colour for a terrain layer from what its texture is called: the mix of these is what the
// flat-shaded renderer shows in place of the textures.
Color LayerColor(const std::string& texture) {
    auto has = [&](const char* w) { return texture.find(w) != std::string::npos; };
    if (has("water") || has("sea")) return {0.12f, 0.3f, 0.5f, 1};
    if (has("peak") || has("snow") || has("rock") || has("artic")) return {0.78f, 0.78f, 0.8f, 1};
    if (has("city") || has("urban")) return {0.55f, 0.52f, 0.5f, 1};
    if (has("forest")) return {0.2f, 0.38f, 0.18f, 1};
    if (has("desert") || has("sand") || has("oriental")) return {0.76f, 0.68f, 0.48f, 1};
    return {0.42f, 0.55f, 0.3f, 1};
}

}  // namespace

const Mesh& GlRenderer::TerrainMeshOf(const std::shared_ptr<TerrainData>& data) {
    TerrainMesh& t = terrains_[data.get()];
    if (t.mesh && t.version == data->version() && !t.data.expired()) return *t.mesh;
    t.data = data;
    t.version = data->version();
    if (!t.mesh) t.mesh = std::make_shared<Mesh>();
    Mesh& m = *t.mesh;
    m.Clear();
    const int n = data->heightmapResolution();
    const Vec3 size = data->size();
    const int ar = data->alphamapResolution(), layers = data->alphamapLayers();
    std::vector<Color> layerColors;
    for (const auto& l : data->terrainLayers()) layerColors.push_back(LayerColor(l.texture));
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            float u = static_cast<float>(col) / (n - 1), v = static_cast<float>(row) / (n - 1);
            m.vertices.push_back({u * size.x, data->GetHeight(col, row), v * size.z});  // metres already
            m.normals.push_back(data->GetInterpolatedNormal(u, v));
            Color c{0, 0, 0, 1};
            float total = 0;
            if (layers > 0 && ar > 0 && !data->alphamaps().empty()) {
                int ac = std::min(ar - 1, static_cast<int>(u * ar)), arow = std::min(ar - 1, static_cast<int>(v * ar));
                for (int l = 0; l < layers; ++l) {
                    float w = data->GetAlphamap(ac, arow, l);
                    c = c + layerColors[l] * w;
                    total += w;
                }
            }
            m.colors.push_back(total > 0 ? Color(c.r / total, c.g / total, c.b / total, 1) : LayerColor(""));
        }
    for (int row = 0; row + 1 < n; ++row)
        for (int col = 0; col + 1 < n; ++col) {
            uint32_t a = row * n + col, b = a + 1, c = a + n, d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    m.RecalculateBounds();
    m.MarkChanged();
    return m;
}

GlRenderer::~GlRenderer() {
    for (auto& [m, g] : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
        glDeleteVertexArrays(1, &g.vao);
    }
    if (program_) glDeleteProgram(program_);
}

bool GlRenderer::Init() {
    unsigned vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("the renderer's shaders do not link");
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[&mesh];
    if (g.version == mesh.version && g.vao) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * 10);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 p = mesh.vertices[i];
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1, 1, 1, 1);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    std::vector<uint32_t> idx;
    for (uint32_t t : mesh.triangles)
        if (t < mesh.vertices.size()) idx.push_back(t);
    idx.resize(idx.size() / 3 * 3);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    g.version = mesh.version;
    g.indexCount = static_cast<int>(idx.size());
    return g;
}

void GlRenderer::Render() {
    if (!program_) return;
    Runtime& rt = Runtime::Current();
    std::vector<Camera*> cams;
    for (Camera* c : Camera::allCameras())
        if (!c->targetTexture && !c->renderOnDemand) cams.push_back(c);
    std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    glViewport(0, 0, Screen::width, Screen::height);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cams.empty()) return;

    Light* sun = nullptr;
    for (Light* l : rt.FindObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Directional) {
            sun = l;
            break;
        }
    std::vector<MeshRenderer*> renderers = rt.FindObjectsOfType<MeshRenderer>();
    std::vector<Terrain*> terrains = rt.FindObjectsOfType<Terrain>();
    // Forget the meshes of terrain data that has gone.
    for (auto it = terrains_.begin(); it != terrains_.end();) {
        if (!it->second.data.expired()) {
            ++it;
            continue;
        }
        if (auto g = meshes_.find(it->second.mesh.get()); g != meshes_.end()) {
            glDeleteBuffers(1, &g->second.vbo);
            glDeleteBuffers(1, &g->second.ebo);
            glDeleteVertexArrays(1, &g->second.vao);
            meshes_.erase(g);
        }
        it = terrains_.erase(it);
    }

    glUseProgram(program_);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // meshes of both windings are drawn
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Vec3 lightDir = sun ? sun->sceneObject().transform().forward() : Normalize(Vec3(0.3f, -1, 0.4f));
    Color lightColor = sun ? sun->color * sun->intensity : Color(1, 1, 1, 1);
    glUniform3f(glGetUniformLocation(program_, "uLightDir"), lightDir.x, lightDir.y, lightDir.z);
    SetColor(program_, "uLightColor", lightColor);
    SetColor(program_, "uAmbient", RenderSettings::ambientLight * RenderSettings::ambientIntensity);
    SetColor(program_, "uFogColor", RenderSettings::fogColor);
    int fogMode = !RenderSettings::fog ? 0 : 1 + static_cast<int>(RenderSettings::fogMode);
    glUniform1i(glGetUniformLocation(program_, "uFogMode"), fogMode);
    glUniform1f(glGetUniformLocation(program_, "uFogDensity"), RenderSettings::fogDensity);
    glUniform1f(glGetUniformLocation(program_, "uFogStart"), RenderSettings::fogStartDistance);
    glUniform1f(glGetUniformLocation(program_, "uFogEnd"), RenderSettings::fogEndDistance);

    for (Camera* cam : cams) {
        const ViewportRect& r = cam->rect;
        glViewport(static_cast<int>(r.x * Screen::width), static_cast<int>(r.y * Screen::height), cam->pixelWidth(),
                   cam->pixelHeight());
        glClear(GL_DEPTH_BUFFER_BIT);
        Mat4 view = cam->worldToCameraMatrix(), proj = cam->projectionMatrix();
        glUniformMatrix4fv(glGetUniformLocation(program_, "uView"), 1, GL_FALSE, glm::value_ptr(view));
        glUniformMatrix4fv(glGetUniformLocation(program_, "uProj"), 1, GL_FALSE, glm::value_ptr(proj));
        for (MeshRenderer* mr : renderers) {
            if (!mr->enabled()) continue;
            SceneObject& o = mr->sceneObject();
            if (!(cam->cullingMask & (1u << o.layer()))) continue;
            auto* filter = o.GetComponent<MeshFilter>();
            if (!filter || !filter->mesh || filter->mesh->triangles.empty()) continue;
            GpuMesh& g = Upload(*filter->mesh);
            Mat4 model = o.transform().localToWorldMatrix();
            glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
            MaterialPtr m = mr->sharedMaterial();
            SetColor(program_, "uColor", m ? m->color : Color(1, 1, 1, 1));
            glBindVertexArray(g.vao);
            glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
        }
        for (Terrain* t : terrains) {
            if (!t->enabled() || !t->terrainData) continue;
            SceneObject& o = t->sceneObject();
            if (!(cam->cullingMask & (1u << o.layer()))) continue;
            GpuMesh& g = Upload(TerrainMeshOf(t->terrainData));
            Mat4 model = o.transform().localToWorldMatrix();
            glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
            SetColor(program_, "uColor", Color(1, 1, 1, 1));
            glBindVertexArray(g.vao);
            glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    glBindVertexArray(0);
}

std::optional<Image> GlRenderer::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    Image img(width, height);
    // OpenGL rows start at the bottom, as the engine's images do.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            img.SetPixel(x, y, Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    return img;
}

}  // namespace engine
