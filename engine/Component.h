// Base of everything attached to a scene object.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& sceneObject() const { return *owner_; }
    SceneObject* owner() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    // Called when the component is attached (before any hook); Behaviour overrides the hooks.
    virtual void OnAttached() {}
    // Called just before the component is destroyed.
    virtual void OnDetached() {}

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_ = nullptr;
    bool pendingDestroy_ = false;
};

}  // namespace engine
