// The water bucket on its hinge.
#include "missions/BambiBucket.h"

#include <string>

#include "core/Level.h"
#include "core/ObjectFrame.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft.h"

namespace {
constexpr float kBucketSize = 1.4f, kBucketMass = 60;  // empty; the water's weight is not modelled
}

void BambiBucket::Release() {
    Full = false;
    AddPendingReplayEvents("release");
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    Spray(a ? a->Velocity : engine::Vec3(0));
}

void BambiBucket::Spray(const engine::Vec3& velocity) {
    engine::ParticleSystem* water = Water.get();
    if (!water) return;
    // The spray's own speed is about the nose; the water carries the helicopter's speed with it.
    water->startSpeed = engine::Magnitude(velocity);
    if (water->startSpeed > 0.1f)
        water->transform().SetRotation(engine::LookRotation(engine::Normalize(velocity)));
    water->Emit(kWaterParticles);
}

void BambiBucket::Entered(engine::SceneObject& other) {
    if (Full || other.name() != "Ocean") return;
    Full = true;
    Level* level = Level::ActiveLevel.get();
    if (auto* step = level ? dynamic_cast<LevelStep_RefillWater*>(level->CurrentStep) : nullptr) step->WaterRefilled();
}

void BambiBucket::OnTriggerEnter(engine::Collider& other) { Entered(other.sceneObject()); }

void BambiBucket::SetReplayFrame(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    if (Frame.Events.find("release") != std::string::npos) Spray(engine::Vec3(0));
}

BambiBucket& BambiBucket::Attach(engine::Rigidbody& vehicle, const engine::Vec3& hook) {
    static const auto mesh = engine::Primitives::Cylinder(kBucketSize / 2, kBucketSize, 12, {0.85f, 0.3f, 0.1f, 1});
    static const auto paint = std::make_shared<engine::Material>();
    engine::Runtime& rt = engine::Runtime::Current();
    engine::Transform& heli = vehicle.transform();
    engine::SceneObject& root = rt.CreateObject("BambiBucket");
    root.SetActive(false);
    root.transform().SetPosition(heli.TransformPoint(hook) - engine::Vec3(0, kLine, 0));
    root.transform().SetRotation(heli.rotation());

    engine::SceneObject& body = root.CreateChild("Body");
    body.transform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));  // the cylinder stands upright
    body.AddComponent<engine::MeshFilter>().mesh = mesh;
    body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
    // A trigger: it dips into the sea instead of resting on it, and reports what it enters.
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize(engine::Vec3(kBucketSize));
    box.SetTrigger(true);
    root.AddComponent<engine::Rigidbody>().SetMass(kBucketMass);

    engine::SceneObject& hinge = root.CreateChild("Hinge");
    hinge.transform().SetLocalPosition(engine::Vec3(0, kLine, 0));
    auto& joint = root.AddComponent<engine::HingeJoint>();
    joint.SetAxis(engine::Vec3(1, 0, 0));
    joint.SetAnchor(engine::Vec3(0, kLine, 0));
    joint.SetConnectedBody(&vehicle);

    engine::SceneObject& spray = root.CreateChild("Water");
    auto& water = spray.AddComponent<engine::ParticleSystem>();
    water.playOnAwake = false;
    water.loop = false;
    water.emissionRate = 0;
    water.startLifetime = 2.5f;
    water.startSize = 1.2f;
    water.spreadAngle = 30;
    water.gravity = engine::Vec3(0, -9.81f, 0);
    water.endSizeFactor = 3;
    water.startColor = {0.8f, 0.9f, 1, 0.6f};

    auto& bucket = root.AddComponent<BambiBucket>();
    bucket.Water.Reset(&water);
    return bucket;
}
