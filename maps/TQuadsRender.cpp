// Quad sets.
#include "maps/TQuadsRender.h"

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "maps/BuiltMesh.h"

using namespace engine;

// Collects quads in arrays that reach the object's mesh only when BuildMesh runs. Awake empties
// them and hides the renderer until then. Clear starts a new set.
void TQuadsRender::Awake() {
    filter.Reset(sceneObject().GetComponent<MeshFilter>());
    if (auto* r = sceneObject().GetComponent<MeshRenderer>()) r->SetEnabled(false);
    Clear();
}

void TQuadsRender::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
}

void TQuadsRender::AddQuad(Vec3 c, Vec3 side, Vec3 upper, bool doubleFace, Vec2 a, Vec2 b) {
    const uint32_t s = static_cast<uint32_t>(vertices.size());
    // side and upper are half extents: the quad is twice as wide and high as they are long.
    vertices.insert(vertices.end(), {c - side - upper, c + side - upper, c - side + upper, c + side + upper});
    // With the side pointing left, the texture's left edge lies on the quad's left.
    uv.insert(uv.end(), {Vec2(b.x, a.y), Vec2(a.x, a.y), Vec2(b.x, b.y), Vec2(a.x, b.y)});
    triangles.insert(triangles.end(), {s, s + 1, s + 2, s + 2, s + 1, s + 3});
    // The same corners in reverse order face the other way, so no extra vertices are needed.
    if (doubleFace) triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 3, s + 1, s + 2});
}

void TQuadsRender::BuildMesh() { ShowBuiltMesh(sceneObject(), filter.get(), vertices, uv, triangles); }
