// The water bucket on its hinge.
#include "missions/BambiBucket.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/ControlPanelManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/ObjectFrame.h"
#include "core/steps/LevelStep_RefillWater.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft_AB212.h"

namespace {
constexpr float kBucketSize = 1.4f;
}

engine::Rigidbody* BambiBucket::Carrier() const {
    auto* joint = sceneObject().GetComponent<engine::HingeJoint>();
    return joint ? joint->connectedBody() : nullptr;
}

void BambiBucket::SetFull(bool full) {
    Full = full;
    // The water hangs on the line: the helicopter carries it through the hinge.
    if (auto* body = sceneObject().GetComponent<engine::Rigidbody>()) body->SetMass(Mass());
}

void BambiBucket::HangUnder() {
    engine::Rigidbody* heli = Carrier();
    auto* body = sceneObject().GetComponent<engine::Rigidbody>();
    if (!heli || !body) return;
    // The hinge is built from where both bodies stand: the helicopter may just have been placed.
    engine::Physics::SyncTransforms();
    const engine::Transform& t = heli->transform();
    transform().SetPosition(t.TransformPoint(Hook) - engine::Vec3(0, kLine, 0));
    transform().SetRotation(t.rotation());
    body->SetVelocity(heli->velocity());
    body->SetAngularVelocity(engine::Vec3(0));
}

void BambiBucket::LateUpdate() {
    engine::LineRenderer* cable = Cable.get();
    if (!cable) return;
    engine::Rigidbody* heli = Carrier();
    // Fallen away: no line to draw.
    if (!heli || !sceneObject().GetComponent<engine::HingeJoint>()) {
        cable->positions.clear();
        return;
    }
    cable->positions = {heli->transform().TransformPoint(Hook), transform().TransformPoint(engine::Vec3(0, kBucketSize / 2, 0))};
}

void BambiBucket::Release() {
    SetFull(false);
    AddPendingReplayEvents("release");  // nothing is recorded while a replay plays
    particlesLeft = kWaterParticles;
    particlesToEmit = 0;
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    initialVelocity = a ? a->Velocity : engine::Vec3(0);
}

void BambiBucket::FixedUpdate() {
    if (particlesLeft <= 0) return;
    particlesToEmit += kParticlesPerSecond * engine::Time::fixedDeltaTime();
    // The small allowance keeps a sum that should be whole (0.8 five times) from falling short.
    const int whole = static_cast<int>(std::floor(particlesToEmit + 1e-4f));
    particlesToEmit -= static_cast<float>(whole);
    const int n = std::min(whole, static_cast<int>(std::ceil(particlesLeft)));
    // One sideways wobble a step: the stream frays as the bucket swings.
    engine::Random& r = engine::Random::Global();
    const engine::Vec3 jitter(r.Range(-kSprayJitter, kSprayJitter), 0, r.Range(-kSprayJitter, kSprayJitter));
    if (n > 0) Emit(n, initialVelocity + jitter);
    particlesLeft -= static_cast<float>(n);
}

void BambiBucket::Emit(int count, const engine::Vec3& velocity) {
    engine::ParticleSystem* water = Water.get();
    if (!water) return;
    // The water leaves with the helicopter's speed and falls on its own.
    water->startSpeed = 0;
    water->initialVelocity = velocity;
    water->Emit(count);
}

void BambiBucket::Entered(engine::SceneObject& other) {
    if (other.name() != "Ocean") return;
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    Level* level = Level::ActiveLevel.get();
    if (!level || !dynamic_cast<Aircraft_AB212*>(level->ActiveAircraft.get())) return;
    SetFull(true);
    // Full again after a drop: the helicopter's release button comes back.
    if (ControlPanelManager* panel = ControlPanelManager::instance.get())
        if (panel->Dock && !panel->Dock->activeSelf()) ControlPanelManager::Show(panel->Dock, true);
    if (auto* step = dynamic_cast<LevelStep_RefillWater*>(level->CurrentStep)) step->WaterRefilled();
}

void BambiBucket::OnTriggerEnter(engine::Collider& other) { Entered(other.sceneObject()); }

void BambiBucket::SetReplayFrame(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    if (Frame.Events.find("release") != std::string::npos) Release();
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
    root.AddComponent<engine::Rigidbody>().SetMass(kEmptyMass);

    // The hinge's place at the hook, and the line drawn up to it.
    engine::SceneObject& hinge = root.CreateChild("Hinge");
    hinge.transform().SetLocalPosition(engine::Vec3(0, kLine, 0));
    auto& cable = hinge.AddComponent<engine::LineRenderer>();
    cable.startWidth = cable.endWidth = 0.08f;
    cable.startColor = cable.endColor = engine::Color{0.2f, 0.2f, 0.22f, 1};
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
    water.startSpeed = 0;
    water.shapeRadius = 0.5f;  // the bucket's mouth
    water.gravity = engine::Vec3(0, -9.81f, 0);
    water.endSizeFactor = 3;
    water.startColor = {0.8f, 0.9f, 1, 0.6f};

    auto& bucket = root.AddComponent<BambiBucket>();
    bucket.Water.Reset(&water);
    bucket.Cable.Reset(&cable);
    bucket.Hook = hook;
    return bucket;
}
