// Shows and hides every mesh renderer of an object tree (landing gear, crash parts).
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MeshHelper {
public:
    MeshHelper() = delete;

    // The object's children first, then the object's own mesh renderer.
    static void HideMesh(engine::Transform& t);
    static void ShowMesh(engine::Transform& t);
    static void HideMesh(engine::SceneObject* go);
    static void ShowMesh(engine::SceneObject* go);
    // Each object of the list (null entries are skipped).
    static void HideMesh(const std::vector<engine::SceneObject*>& gos);
    static void ShowMesh(const std::vector<engine::SceneObject*>& gos);
    // Each name as a child path below t; names not found are skipped.
    static void Hide(engine::Transform& t, const std::vector<std::string>& names);
    static void Show(engine::Transform& t, const std::vector<std::string>& names);
    // Each name as a scene object name in the current scene; names not found are skipped.
    static void HideMeshByName(const std::vector<std::string>& names);
    static void ShowMeshByName(const std::vector<std::string>& names);

private:
    static void SetMeshVisible(engine::Transform& t, bool visible);
};
