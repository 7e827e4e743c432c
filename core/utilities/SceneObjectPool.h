// A fixed pool of pre-made scene objects (the children of the pool's object when it is
// created), handed out inactive-first and never grown.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class SceneObjectPool : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> list;

    void Awake() override;
    // The first pooled object that still exists and is inactive, activated at the pose given;
    // null when every one is in use.
    engine::SceneObject* PoolInstantiate(const engine::Vec3& position, const engine::Quat& rotation);
    // Deactivates go when it belongs to the pool; false (and nothing done) otherwise.
    bool PoolDestroy(engine::SceneObject* go);
};
