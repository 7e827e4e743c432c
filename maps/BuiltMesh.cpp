// The map builders' shared hand-over of geometry to a mesh.
#include "maps/BuiltMesh.h"

#include <memory>

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using namespace engine;

// With no vertices the filter keeps its former mesh and only the renderer is switched off. Either
// of the filter and the renderer may be missing.
void ShowBuiltMesh(SceneObject& object, MeshFilter* filter, const std::vector<Vec3>& vertices,
                   const std::vector<Vec2>& uv, const std::vector<uint32_t>& triangles) {
    auto* r = object.GetComponent<MeshRenderer>();
    if (vertices.empty()) {
        if (r) r->SetEnabled(false);
        return;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices;
    mesh->uv = uv;
    mesh->triangles = triangles;
    // Bounds and normals are worked out from the geometry, so both calls must follow the three
    // copies above.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    if (filter) filter->mesh = mesh;
    if (r) r->SetEnabled(true);
}
