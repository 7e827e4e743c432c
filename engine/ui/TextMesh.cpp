// 3-D text: label quads converted into a mesh with its own material.
#include "engine/ui/TextMesh.h"

#include <cstdio>
#include <map>

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Text meshes of one font size share its glyph atlas under one name: the name stays registered
// while any of them uses it, so one going does not blank the others' texts.
std::map<std::string, int>& AtlasUsers() {
    static std::map<std::string, int> users;
    return users;
}

void ReleaseAtlasName(const std::string& name) {
    if (name.empty()) return;
    auto it = AtlasUsers().find(name);
    if (it != AtlasUsers().end() && --it->second > 0) return;
    if (it != AtlasUsers().end()) AtlasUsers().erase(it);
    TextureRegistry::Unregister(name);
}
}  // namespace

TextMesh::TextMesh() : label_(std::make_unique<Label>()), mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "text";
    SetBox({400, 100});
}

TextMesh::~TextMesh() { ReleaseAtlasName(textureName_); }

void TextMesh::SetBox(Vec2 units) { label_->SetDetachedRect({-units * 0.5f, units * 0.5f}); }

void TextMesh::Awake() {
    SceneObject& o = sceneObject();
    auto* filter = o.GetComponent<MeshFilter>();
    if (!filter) filter = &o.AddComponent<MeshFilter>();
    filter->mesh = mesh_;
    auto* renderer = o.GetComponent<MeshRenderer>();
    if (!renderer) renderer = &o.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->name = "text";
    material->shader = "Unlit/Transparent";
    material->renderQueue = 3000;
    renderer->SetSharedMaterial(material);
    renderer->castShadows = false;
    Refresh();
}

bool TextMesh::Refresh() {
    const std::vector<UiVertex>& quads = label_->Mesh();
    const Texture* atlas = label_->texture();
    int version = atlas ? atlas->version : 0;
    if (builds_ == label_->meshBuilds() && atlasVersion_ == version && builtSize_ == characterSize) return false;
    builds_ = label_->meshBuilds();
    atlasVersion_ = version;
    builtSize_ = characterSize;

    Mesh& m = *mesh_;
    m.Clear();
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
        auto base = static_cast<uint32_t>(m.vertices.size());
        for (int k = 0; k < 4; ++k) {
            const UiVertex& v = quads[q + k];
            m.vertices.push_back(Vec3(v.position * characterSize, 0));
            m.normals.push_back(Vec3(0, 0, -1));
            m.uv.push_back(v.uv);
            m.colors.push_back(v.color);
        }
        // Seen from -z (looking along +z) the quads' anticlockwise corners turn clockwise.
        for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.triangles.push_back(base + i);
    }
    m.RecalculateBounds();
    m.MarkChanged();

    // The glyph atlas is shared by name so the material can point at it.
    if (owner() && atlas) {
        char name[64];
        std::snprintf(name, sizeof name, "ui/text/%p", static_cast<const void*>(atlas));
        if (textureName_ != name) {
            ReleaseAtlasName(textureName_);
            textureName_ = name;
            ++AtlasUsers()[textureName_];
            TextureRegistry::Register(textureName_, label_->font()->AtlasTexture(label_->printedFontSize()));
        }
        if (auto* r = sceneObject().GetComponent<MeshRenderer>(); r && r->sharedMaterial())
            r->sharedMaterial()->SetTexture("_MainTex", textureName_);
    }
    return true;
}

}  // namespace engine
