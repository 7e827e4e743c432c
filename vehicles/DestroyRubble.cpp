// The effect's clean-up routine.
#include "vehicles/DestroyRubble.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

engine::Routine DestroyRubble::Run() {
    co_await engine::WaitForSeconds(time);
    // Without systems there is nothing to let die out: the object stays.
    if (particleSys.empty()) co_return;
    if (engine::ParticleSystem* first = particleSys.front().get()) first->Stop();
    co_await engine::WaitForSeconds(maxTime);
    engine::Runtime& rt = sceneObject().scene().runtime();
    for (const auto& ref : particleSys)
        if (engine::ParticleSystem* ps = ref.get(); ps && !ps->transform().IsChildOf(transform())) rt.Destroy(&ps->sceneObject());
    rt.Destroy(&sceneObject());
}
