// The replay record of a scripted aircraft: its world pose and whether its smoke trail is on.
#pragma once

#include "core/ReplayObject.h"
#include "engine/Ref.h"

class ScriptPilot;

class ScriptPilotReplay : public ReplayObject {
public:
    engine::Ref<ScriptPilot> scriptPilot;

    void Awake() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
};
