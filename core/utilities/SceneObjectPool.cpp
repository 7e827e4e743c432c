// Handing out and taking back pooled objects.
#include "core/utilities/SceneObjectPool.h"

#include "engine/SceneObject.h"

// Lists the object's children once, then lends them out by their active flag: PoolInstantiate
// takes an inactive one and PoolDestroy makes it inactive again. No other record of use is kept,
// so an object deactivated elsewhere counts as free too.
void SceneObjectPool::Awake() {
    for (auto& child : sceneObject().children()) list.emplace_back(child.get());
}

engine::SceneObject* SceneObjectPool::PoolInstantiate(const engine::Vec3& position, const engine::Quat& rotation) {
    for (auto& ref : list) {
        engine::SceneObject* o = ref.get();
        // Entries whose object is gone stay in the list and are passed over.
        if (!o || o->destroyed() || o->activeSelf()) continue;
        o->SetActive(true);
        o->transform().SetPositionAndRotation(position, rotation);
        return o;
    }
    return nullptr;
}

bool SceneObjectPool::PoolDestroy(engine::SceneObject* go) {
    if (!go) return false;
    for (auto& ref : list)
        if (ref.get() == go) {
            go->SetActive(false);
            return true;
        }
    return false;
}
