// Point clouds. The mesh holds the points with one index each; the engine's meshes have no
// point topology, so a renderer of its own would have to draw them as points.
#include "maps/TPointsRender.h"

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using namespace engine;

void TPointsRender::Awake() {
    filter.Reset(sceneObject().GetComponent<MeshFilter>());
    if (MeshFilter* f = filter.get()) f->mesh = std::make_shared<Mesh>();
    vertices.clear();
    indicesForLineStrip.clear();
}

void TPointsRender::AddPoint(Vec3 point) {
    indicesForLineStrip.push_back(static_cast<uint32_t>(vertices.size()));
    vertices.push_back(point);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "points";
    mesh->vertices = vertices;
    mesh->RecalculateBounds();
    if (MeshFilter* f = filter.get()) f->mesh = mesh;
}
