// The display aircraft's smoke trail and its replay frames.
#include "missions/Aircraft3.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/ObjectFrameAircraft.h"

using namespace engine;

// Makes the two smoke switches answer messages by name. Outside a replay, Start schedules smokeOn,
// and the smoke flag records what the switches last did. In a replay the frames work the emitter
// directly and leave that flag alone.
void Aircraft3::Awake() {
    AnswerMessage("smokeOn", [this] { smokeOn(); });
    AnswerMessage("smokeOff", [this] { smokeOff(); });
}

void Aircraft3::Start() {
    ReplayObject::Start();
    if (!Master::Replay()) Invoke("smokeOn", kSmokeDelay);
}

void Aircraft3::smokeOn() {
    if (!Smoke) return;
    Smoke->Clear();
    Smoke->Play();
    smoke = true;
}

void Aircraft3::smokeOff() {
    // Without an emitter the flag is left alone too, so frames do not record a change that never
    // showed.
    if (!Smoke) return;
    Smoke->Clear();
    if (Smoke->isPlaying()) Smoke->Pause();
    smoke = false;
}

std::unique_ptr<ObjectFrame> Aircraft3::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrameAircraft>();
    RecordPoseAndEvents(*f);
    f->Smoke = smoke;
    return f;
}

void Aircraft3::InitReplay(const ObjectFrame& Frame) {
    ReplayObject::InitReplay(Frame);
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    if (!Smoke || !f) return;
    // Drops the particles already in the air, so the replay starts with a fresh trail.
    Smoke->Clear();
    if (f->Smoke)
        Smoke->Play();
    else
        Smoke->Pause();
}

void Aircraft3::SetReplayFrame(const ObjectFrame& Frame) {
    const float now = static_cast<float>(Time::timeSinceLevelLoad());
    localDeltaTime = now - lastTime;
    lastTime = now;
    ReplayObject::SetReplayFrame(Frame);
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    if (!Smoke || !f) return;
    // Acting only on a difference keeps a running trail from being started again on each frame.
    const bool trailing = Smoke->isEmitting();
    if (f->Smoke && !trailing) Smoke->Play();
    if (!f->Smoke && trailing) Smoke->Pause();
}
