// A loaded scene and its root objects.
#include "engine/Scene.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

// The scene keeps a reference to the runtime, so the runtime must outlive it.
Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Newest first, like a stack of objects made in order.
    while (!roots_.empty()) roots_.pop_back();
}

// The returned reference survives growth of roots_, because the vector moves the owning pointers
// and not the objects.
SceneObject& Scene::CreateObject(std::string name) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *o;
    roots_.push_back(std::move(o));
    return ref;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

// Hands ownership to the caller, or returns null when the object is not a root here.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == o) {
            // Moved out first, since erasing a filled slot would destroy the object.
            auto p = std::move(*it);
            roots_.erase(it);
            return p;
        }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> o) {
    o->scene_ = this;
    roots_.push_back(std::move(o));
}

}  // namespace engine
