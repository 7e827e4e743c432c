// Registration with the level and the plain pose record of a replayable object.
#include "core/ReplayObject.h"

#include "core/Level.h"
#include "core/Master.h"
#include "core/ObjectFrame.h"
#include "engine/SceneObject.h"

// Enters an object in the active level's replay list and converts its pose to and from frame
// records. Events collect in one string between recordings, and the next recorded frame takes them
// all. Playback here restores position and angles only.
void ReplayObject::Start() {
    if (Level* level = Level::ActiveLevel.get()) level->ReplayObjectList.emplace_back(&sceneObject());
}

void ReplayObject::SetReplayFrame(const ObjectFrame& Frame) {
    transform().SetPosition(Frame.Position);
    transform().SetEulerAngles(Frame.EulerAngles);
}

// The pose is all this base restores, so a start or seek is the same as a single step.
void ReplayObject::InitReplay(const ObjectFrame& Frame) { SetReplayFrame(Frame); }

void ReplayObject::RecordPoseAndEvents(ObjectFrame& frame) {
    frame.Position = transform().position();
    frame.EulerAngles = transform().eulerAngles();
    frame.Events = std::move(PendingReplayEvents);
    // A moved-from string has no guaranteed content; without the clear, old events could be
    // recorded again in the next frame.
    PendingReplayEvents.clear();
}

std::unique_ptr<ObjectFrame> ReplayObject::RecordReplayFrame() {
    auto frame = std::make_unique<ObjectFrame>();
    RecordPoseAndEvents(*frame);
    return frame;
}

void ReplayObject::AddPendingReplayEvents(const std::string& ReplayEvent) {
    if (Master::Replay()) return;
    // The separator goes only between events: "A" followed by "B" is stored as "A;B".
    if (!PendingReplayEvents.empty()) PendingReplayEvents += ';';
    PendingReplayEvents += ReplayEvent;
}
