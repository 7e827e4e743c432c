// The tanker's straight flight and its template.
#include "missions/E767.h"

#include <string>

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/SphereCollider.h"
#include "missions/Refuel.h"

void E767::FixedUpdate() {
    transform().Translate(engine::Vec3s::forward * (Speed * engine::Time::fixedDeltaTime()), engine::Space::Self);
}

namespace {
constexpr float kContactRadius = 3;              // m around the basket: the probe has reached it
const engine::Vec3 kBasketFallback(0, -4, -40);  // behind and under the tail when the model lacks it
}  // namespace

void E767::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        engine::ModelLibrary::InstantiateInto(root, "models/E767.glb");
        engine::SceneObject* contact = root.FindInDescendants("RefuelTrigger");
        if (!contact) {
            contact = &root.CreateChild("RefuelTrigger");
            contact->transform().SetLocalPosition(kBasketFallback);
        }
        // A course marker for the vehicle's contact triggers: flown into, not crashed into.
        contact->SetTag("Trajectory");
        auto& sphere = contact->AddComponent<engine::SphereCollider>();
        sphere.SetRadius(kContactRadius);
        sphere.SetTrigger(true);
        contact->AddComponent<Refuel>();
    });
}
