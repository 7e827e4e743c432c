// The vectored-thrust jet with a lift fan: the HAR's nozzle flight plus the fan that spins, the
// fan doors that open while the nozzles are commanded down, and the nozzle drawn by its clip.
#pragma once

#include "vehicles/Aircraft_HAR.h"

namespace engine {
class Animation;
}

class Aircraft_F35 : public Aircraft_HAR {
public:
    GoRef TopPropeller;  // the lift fan

    static constexpr float kFanRate = 1358;        // degrees per second in flight
    static constexpr float kReplayFanRate = 1200;  // per half step of a replayed frame

    void Start() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void SetInputs() override;

protected:
    void PoseNozzles(float angle) override;

private:
    engine::Animation* Anim() const;
    // Opens the fan doors while the nozzles are commanded down, closes them (running the clip
    // backwards) when the command returns to 0.
    void UpdateDoors();
    void SpinFan(float degrees);
};
