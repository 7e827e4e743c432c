// Base of every object whose movement is recorded: it registers with the active level at its
// first frame and turns its state into a frame record and back.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"

class ObjectFrame;

class ReplayObject : public engine::Behaviour {
public:
    std::string PendingReplayEvents;  // events waiting for the next frame

    // The first-frame hook: joins the active level's replay register. Overrides call it.
    void Start() override;
    // A playback step: world position and Euler angles from the frame.
    virtual void SetReplayFrame(const ObjectFrame& Frame);
    // The start of a playback or a seek.
    virtual void InitReplay(const ObjectFrame& Frame);
    // The object's pose now, with the pending events handed over (and emptied).
    virtual std::unique_ptr<ObjectFrame> RecordReplayFrame();

    // Queues an event for the next frame; ignored during playback so replays record nothing.
    void AddPendingReplayEvents(const std::string& ReplayEvent);

protected:
    // Writes the world pose and the pending events (then emptied) into a frame of any kind.
    void RecordPoseAndEvents(ObjectFrame& frame);
};
