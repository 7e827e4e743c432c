// Ribbon lines.
#include "maps/TLineRender.h"

#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "maps/BuiltMesh.h"

using namespace engine;

// Gathers segments as four corners each and hands them to the object's mesh in one step. Awake
// fixes the side rotation from lookAt and hides the renderer; after that the order is Clear,
// AddLine for each segment, BuildMesh. Until BuildMesh runs, new segments exist only in the
// arrays.
void TLineRender::Awake() {
    quat = glm::angleAxis(glm::radians(90.0f), glm::normalize(lookAt));
    filter.Reset(sceneObject().GetComponent<MeshFilter>());
    if (auto* r = sceneObject().GetComponent<MeshRenderer>()) r->SetEnabled(false);
    Clear();
}

void TLineRender::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
}

void TLineRender::AddLine(Vec3 start, Vec3 end, float w, bool fineConnect) {
    const Vec3 d = end - start;
    const float len = glm::length(d);
    // Half the width to one side; a zero-length segment gets a zero offset instead of a division
    // by zero.
    const Vec3 n = quat * (len > 1e-9f ? d / len : Vec3(0)) * (w / 2);
    const uint32_t s = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {start + n, start - n, end + n, end - n});
    uv.insert(uv.end(), {Vec2(1, 1), Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)});
    // The new corners are already counted, so a first segment (4 corners) gets no joint; a second,
    // with s = 4, is tied to corners 2 and 3.
    const bool joint = fineConnect && vertices.size() > 4;
    if (frontFace) {
        if (joint) triangles.insert(triangles.end(), {s - 2, s - 1, s, s, s - 1, s + 1});
        triangles.insert(triangles.end(), {s, s + 1, s + 2, s + 2, s + 1, s + 3});
    }
    if (backFace) {
        if (joint) triangles.insert(triangles.end(), {s, s - 1, s - 2, s + 1, s - 1, s});
        triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 3, s + 1, s + 2});
    }
}

void TLineRender::BuildMesh() { ShowBuiltMesh(sceneObject(), filter.get(), vertices, uv, triangles); }

void TLineRender::UpdateVertex() {
    MeshFilter* f = filter.get();
    // Only positions are replaced here, so a changed corner count needs BuildMesh.
    if (!f || !f->mesh || f->mesh->vertices.size() != vertices.size()) return;
    f->mesh->vertices = vertices;
    f->mesh->RecalculateBounds();
    f->mesh->MarkChanged();
}
