// The tanker's straight flight and its templates.
#include "missions/E767.h"

#include <string>

#include "core/Master.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/SphereCollider.h"
#include "missions/E767TW.h"
#include "missions/Refuel.h"

void E767::FixedUpdate() {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    transform().Translate(engine::Vec3s::forward * (Speed * engine::Time::fixedDeltaTime()), engine::Space::Self);
}

namespace {
const engine::Vec3 kBasketFallback(0, -4, -40);  // behind and under the tail when the model lacks it
}  // namespace

engine::SceneObject& E767::BuildTanker(engine::SceneObject& root) {
    engine::ModelLibrary::InstantiateInto(root, "models/E767.glb");
    engine::SceneObject* contact = root.FindInDescendants(std::string(kTriggerName));
    if (!contact) {
        contact = &root.CreateChild(std::string(kTriggerName));
        contact->transform().SetLocalPosition(kBasketFallback);
    }
    // A course marker for the vehicle's contact triggers: flown into, not crashed into.
    contact->SetTag("Trajectory");
    auto& sphere = contact->AddComponent<engine::SphereCollider>();
    sphere.SetRadius(kContactRadius);
    sphere.SetTrigger(true);
    contact->AddComponent<Refuel>();
    return *contact;
}

void E767::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) { BuildTanker(root); });
    E767TW::RegisterTemplate();
}
