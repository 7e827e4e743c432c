// The regatta's buoy gates.
#include "missions/GateShip.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft.h"

// Sends the active level a GatePass message when a collider belonging to an Aircraft enters the
// gate's trigger. It keeps no state and doesn't check which vehicle came or whether this gate is
// the next one; the message carries the gate itself, so the receiver can tell them apart. Each
// entering collider is handled separately, so one vessel may send several messages.
void GateShip::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().GetComponentInParent<Aircraft>()) Passed();
}

void GateShip::Passed() {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    if (Level* level = Level::ActiveLevel.get()) level->sceneObject().SendMessage("GatePass", this);
}

void GateShip::RegisterTemplate() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        static const auto buoy = engine::Primitives::Box(engine::Vec3(2, 3, 2), {0.95f, 0.45f, 0.05f, 1});
        static const auto paint = std::make_shared<engine::Material>();
        // The buoys stand at x = -20 and 20. Being 3 high and centred at 1, they reach from -0.5
        // to 2.5 around the gate's origin.
        for (float x : {-kWidth / 2, kWidth / 2}) {
            engine::SceneObject& b = root.CreateChild(x < 0 ? "BuoyLeft" : "BuoyRight");
            b.transform().SetLocalPosition(engine::Vec3(x, 1, 0));
            b.AddComponent<engine::MeshFilter>().mesh = buoy;
            b.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
        }
        auto& trigger = root.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
        trigger.SetSize(engine::Vec3(kWidth, 12, 4));
        root.AddComponent<GateShip>();
    });
}
