// Recording and replaying a scripted aircraft.
#include "missions/ScriptPilotReplay.h"

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"
#include "vehicles/ObjectFrameAircraft.h"

using namespace engine;

namespace {

// Stores the aircraft's world pose, pending events and smoke state in a frame, and puts a frame's
// smoke state back during replay. The smoke is reached through the ScriptPilot found in Awake;
// with no pilot or no smoke, that part is skipped.
ParticleSystem* SmokeOf(ScriptPilot* pilot) { return pilot ? pilot->m_Smoke.get() : nullptr; }

}  // namespace

void ScriptPilotReplay::Awake() { scriptPilot.Reset(sceneObject().GetComponent<ScriptPilot>()); }

std::unique_ptr<ObjectFrame> ScriptPilotReplay::RecordReplayFrame() {
    auto frame = std::make_unique<ObjectFrameAircraft>();
    frame->Events = std::move(PendingReplayEvents);
    // A moved-from container may still hold something; clearing it keeps these events out of the
    // next frame.
    PendingReplayEvents.clear();
    ParticleSystem* smoke = SmokeOf(scriptPilot.get());
    frame->Smoke = smoke && smoke->isEmitting();
    frame->Position = transform().position();
    frame->EulerAngles = transform().eulerAngles();
    return frame;
}

void ScriptPilotReplay::InitReplay(const ObjectFrame& Frame) {
    // The qualified call skips the override below, so the smoke is handled once, here, after the
    // old trail is cleared.
    ReplayObject::SetReplayFrame(Frame);
    auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    ParticleSystem* smoke = SmokeOf(scriptPilot.get());
    if (!smoke) return;
    smoke->Clear();
    if (f && f->Smoke)
        smoke->Play();
    else
        smoke->Pause();
}

void ScriptPilotReplay::SetReplayFrame(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    ParticleSystem* smoke = SmokeOf(scriptPilot.get());
    if (!smoke || !f) return;
    // Acts just on a change of state, so a smoke trail already running is not started again at
    // each frame. A frame of another type leaves the smoke as it is.
    if (f->Smoke && !smoke->isEmitting()) smoke->Play();
    if (!f->Smoke && smoke->isEmitting()) smoke->Pause();
}
