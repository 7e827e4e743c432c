// Renderers.
#include "engine/render/Renderer.h"

#include "engine/SceneObject.h"

namespace engine {

// Keeps slot 0 of the material list either shared or private to this renderer, with ownsMaterial_
// telling which. material() puts a copy there once, so edits don't reach other users of the shared
// material, and SetSharedMaterial clears the flag so the next material() call copies again.
// bounds() turns the mesh's local box into a world one.
void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    ownsMaterial_ = false;
}

MaterialPtr Renderer::material() {
    if (!ownsMaterial_) {
        auto copy = std::make_shared<Material>(sharedMaterial() ? *sharedMaterial() : Material{});
        if (sharedMaterials.empty())
            sharedMaterials.push_back(copy);
        else
            sharedMaterials[0] = copy;
        ownsMaterial_ = true;
    }
    return sharedMaterials[0];
}

Bounds Renderer::bounds() const {
    const Transform& t = sceneObject().transform();
    Bounds b{t.position(), Vec3(0)};
    auto* filter = sceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return b;
    const Bounds& local = filter->mesh->bounds;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the signs on x, y and z: i = 5 gives (+, -, +).
        Vec3 corner = local.center + local.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        Vec3 w = t.TransformPoint(corner);
        if (first) {
            b = {w, Vec3(0)};
            first = false;
        } else {
            b.Encapsulate(w);
        }
    }
    return b;
}

}  // namespace engine
