// Recursive show and hide of mesh renderers.
#include "world/MeshHelper.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"

// Every overload ends in SetMeshVisible, which walks a tree depth first and sets the enabled flag
// of the MeshRenderer it finds on each object; other components are left alone. No earlier state
// is remembered, so a show also turns on renderers that were already off before the hide. The
// variants differ only in how they reach the root: by transform, pointer, list, child name or
// scene name.
void MeshHelper::SetMeshVisible(engine::Transform& t, bool visible) {
    // Children first, so a whole gear leg goes at once even if its root has no mesh.
    for (auto& child : t.sceneObject().children()) SetMeshVisible(child->transform(), visible);
    if (auto* r = t.sceneObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(visible);
}

void MeshHelper::HideMesh(engine::Transform& t) { SetMeshVisible(t, false); }
void MeshHelper::ShowMesh(engine::Transform& t) { SetMeshVisible(t, true); }

void MeshHelper::HideMesh(engine::SceneObject* go) {
    if (go) SetMeshVisible(go->transform(), false);
}
void MeshHelper::ShowMesh(engine::SceneObject* go) {
    if (go) SetMeshVisible(go->transform(), true);
}

void MeshHelper::HideMesh(const std::vector<engine::SceneObject*>& gos) {
    // Goes through the pointer overload, whose null check is what lets a list hold empty entries.
    for (auto* go : gos) HideMesh(go);
}
void MeshHelper::ShowMesh(const std::vector<engine::SceneObject*>& gos) {
    for (auto* go : gos) ShowMesh(go);
}

void MeshHelper::Hide(engine::Transform& t, const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (auto* c = t.Find(n)) SetMeshVisible(*c, false);
}
void MeshHelper::Show(engine::Transform& t, const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (auto* c = t.Find(n)) SetMeshVisible(*c, true);
}

void MeshHelper::HideMeshByName(const std::vector<std::string>& names) {
    auto& rt = engine::Runtime::Current();
    // For each name only the one object that Find returns is changed, with everything below it.
    for (const auto& n : names)
        if (auto* go = rt.Find(n)) SetMeshVisible(go->transform(), false);
}
void MeshHelper::ShowMeshByName(const std::vector<std::string>& names) {
    auto& rt = engine::Runtime::Current();
    for (const auto& n : names)
        if (auto* go = rt.Find(n)) SetMeshVisible(go->transform(), true);
}
