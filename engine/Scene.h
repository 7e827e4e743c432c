// A loaded scene: its name and its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // Creates an empty root object.
    SceneObject& CreateObject(std::string name);
    // A root object by name (inactive included).
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Transform;
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* o);
    void AddRoot(std::unique_ptr<SceneObject> o);

    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
