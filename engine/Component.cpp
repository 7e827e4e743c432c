// Base of everything attached to a scene object.
#include "engine/Component.h"

#include "engine/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }

}  // namespace engine
