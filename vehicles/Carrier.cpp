// The carrier's launch effects and its replay frames.
#include "vehicles/Carrier.h"

#include <string>

#include "core/ObjectFrame2.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/TrajectoryControllerSimple.h"
#include "vehicles/RollioBeccheggio.h"

using engine::Vec3;

// Plays the catapult effects and carries them, with the poses of carrier and ship, through the
// replay. Launch notes its event as text, RecordReplayFrame moves the collected text into the next
// frame, and SetReplayFrame finds it there and calls Launch again. The ship child has its own
// attitude because it rocks apart from the carrier, so frames hold two sets of angles and deck
// points are computed from the ship.
void Carrier::Start() {
    // Beside the carrier, in the same space: a shift of the world's origin moves both.
    if (Path) Path->transform().SetParent(transform().parent(), true);
    ReplayObject::Start();
}

void Carrier::Launch(int catapult) {
    const std::vector<engine::Ref<engine::ParticleSystem>>* steam = nullptr;
    engine::AudioSource* audio = nullptr;
    switch (catapult) {
        case 0: steam = &LaunchParticleSystems0, audio = LaunchAudio.get(); break;
        case 1: steam = &LaunchParticleSystems1, audio = LaunchAudio.get(); break;
        case 2: steam = &LaunchParticleSystems2, audio = LaunchAudio2.get(); break;
        // Leaves before anything is recorded, so an unknown index adds no event and the list
        // pointer below is never null.
        default: return;
    }
    AddPendingReplayEvents("launch" + std::to_string(catapult));
    if (audio) audio->Play();
    for (auto& ps : *steam)
        if (ps) ps->Play();
}

Vec3 Carrier::ShipPoint(const Vec3& local) const {
    const engine::Transform& t = CarrierShip ? CarrierShip->transform() : transform();
    return t.TransformPoint(local);
}

Vec3 Carrier::ShipEuler(float angle) const {
    const engine::Transform& t = CarrierShip ? CarrierShip->transform() : transform();
    // Adds to the yaw only and does not wrap: a ship yaw of 350 and an angle of 20 give 370.
    return t.eulerAngles() + Vec3(0, angle, 0);
}

Vec3 Carrier::BodyVelocity() const {
    const auto* body = sceneObject().GetComponent<engine::Rigidbody>();
    return body ? body->velocity() : Vec3(0);
}

std::unique_ptr<ObjectFrame> Carrier::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrame2>();
    f->Position = transform().position();
    f->EulerAngles = transform().eulerAngles();
    if (CarrierShip) f->EulerAngles2 = CarrierShip->transform().eulerAngles();
    f->Events = std::move(PendingReplayEvents);
    // A moved-from object has no guaranteed content, so the clear makes sure that no event is
    // recorded twice.
    PendingReplayEvents.clear();
    return f;
}

void Carrier::SetReplayFrame(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    for (int i = 0; i < 3; ++i)
        if (Frame.Events.find("launch" + std::to_string(i)) != std::string::npos) Launch(i);
    // Set after the base call, because the ship is a child and turning the carrier would carry its
    // world angles along.
    if (const auto* f = dynamic_cast<const ObjectFrame2*>(&Frame); f && CarrierShip)
        CarrierShip->transform().SetEulerAngles(f->EulerAngles2);
}

void Carrier::InitReplay(const ObjectFrame& Frame) {
    // The path follower and the rocking would otherwise go on moving carrier and ship against the
    // recorded poses.
    if (auto* path = sceneObject().GetComponent<TrajectoryControllerSimple>()) path->SetEnabled(false);
    if (auto* rocking = CarrierShip ? CarrierShip->GetComponent<RollioBeccheggio>() : nullptr) rocking->SetEnabled(false);
    for (auto* list : {&LaunchParticleSystems0, &LaunchParticleSystems1, &LaunchParticleSystems2})
        for (auto& ps : *list)
            if (ps) {
                ps->Stop();
                // Removes steam already in the air, which would linger after a mere stop.
                ps->Clear();
            }
    ReplayObject::InitReplay(Frame);
    if (const auto* f = dynamic_cast<const ObjectFrame2*>(&Frame); f && CarrierShip)
        CarrierShip->transform().SetEulerAngles(f->EulerAngles2);
}
