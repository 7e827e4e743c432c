// Makes an object moved by a path follower replayable: at the start of a replay the follower
// stops and the body turns kinematic, so that only the recorded frames move it.
#pragma once

#include "core/ReplayObject.h"

class ReplayTrajectoryController : public ReplayObject {
public:
    void InitReplay(const ObjectFrame& Frame) override;
};
