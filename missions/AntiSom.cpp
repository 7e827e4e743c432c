// The dropped store and its splash.
#include "missions/AntiSom.h"

#include <string>

#include "core/Level.h"
#include "core/steps/LevelStep_AntiSom.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kStoreLength = 2.6f, kStoreRadius = 0.16f, kStoreMass = 230;  // a lightweight torpedo
constexpr float kSplashSeconds = 4;
}  // namespace

void AntiSom::OnTriggerEnter(engine::Collider& other) { Entered(other.sceneObject()); }

void AntiSom::Entered(engine::SceneObject& other) {
    if (spent_ || other.tag() == "Trajectory" || other.tag() == "Radar") return;
    engine::Log::Info("store hit: tag=" + other.tag() + " name=" + other.name());
    // Judged once the step's contacts are all in, in whatever order they came: a ship's hull and
    // the sea under it, met in the same step, are a hit on the ship.
    if (other.name() == "Ocean") {
        if (!metSea_) seaAt_ = transform().position();
        metSea_ = true;
    } else {
        metOther_ = true;
    }
}

void AntiSom::FixedUpdate() { Judge(); }
void AntiSom::Update() { Judge(); }

void AntiSom::Judge() {
    if (spent_ || !(metSea_ || metOther_)) return;
    spent_ = true;
    engine::Runtime& rt = engine::Runtime::Current();
    if (metSea_ && !metOther_) {
        if (engine::SceneObject* splash = rt.Instantiate(kSplashTemplate, seaAt_, engine::kIdentity))
            rt.Destroy(splash, kSplashSeconds);
        Level* level = Level::ActiveLevel.get();
        if (auto* step = level ? dynamic_cast<LevelStep_AntiSom*>(level->CurrentStep) : nullptr)
            step->AntiSomReleased(seaAt_);
    }
    rt.Destroy(&sceneObject());
}

void AntiSom::RegisterTemplates() {
    engine::Templates::Register(std::string(kTemplate), [](engine::SceneObject& root) {
        static const auto mesh = engine::Primitives::Cylinder(kStoreRadius, kStoreLength, 10, {0.35f, 0.37f, 0.33f, 1});
        static const auto paint = std::make_shared<engine::Material>();
        engine::SceneObject& body = root.CreateChild("Body");
        body.AddComponent<engine::MeshFilter>().mesh = mesh;
        body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
        // A trigger: the store reports what it falls into and never bounces off the sea.
        auto& shape = root.AddComponent<engine::CapsuleCollider>();
        shape.SetRadius(kStoreRadius);
        shape.SetHeight(kStoreLength);
        shape.SetDirection(engine::CapsuleCollider::Axis::Z);
        shape.SetTrigger(true);
        root.AddComponent<engine::Rigidbody>().SetMass(kStoreMass);
        root.AddComponent<AntiSom>();
    });
    engine::Templates::Register(std::string(kSplashTemplate), [](engine::SceneObject& root) {
        // The spray points up out of the sea, whatever the splash's own rotation.
        engine::SceneObject& up = root.CreateChild("Spray");
        up.transform().SetLocalEulerAngles(engine::Vec3(-90, 0, 0));
        auto& spray = up.AddComponent<engine::ParticleSystem>();
        spray.loop = false;
        spray.duration = 0.4f;
        spray.emissionRate = 150;
        spray.startLifetime = 1.8f;
        spray.startSpeed = 9;
        spray.startSize = 1.5f;
        spray.spreadAngle = 20;
        spray.gravity = engine::Vec3(0, -9.81f, 0);
        spray.endSizeFactor = 2.5f;
    });
}
