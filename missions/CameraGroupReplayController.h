// The chase rig during a replay: it records the rig's pose with the point to pan around, puts the
// rig back on each replayed frame, and turns the main camera around the vehicle while the player
// pans, easing back to rest after the pan stops.
#pragma once

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

class CameraGroupReplayController : public ReplayObject {
public:
    float AngleX = 0, AngleY = 0;  // the pan input, horizontal and vertical
    float TimeBack = 3;            // s to return to rest after the pan stops
    float timeBack = -1;           // s left of the return; negative: snap to rest once
    float currentX = 0, currentY = 0;  // degrees
    double lastUpdateTime = 0;         // time since level load at the previous replayed frame
    engine::Vec3 rotationCenter{0};
    engine::Ref<engine::SceneObject> cameraObject;  // the main camera

    static constexpr float kPanX = 180, kPanY = 20;  // degrees at full pan input
    static constexpr float kAboveGround = 0.2f;      // m

    void Awake() override;
    void SetPanAngle(engine::Vec2 PanAngle);

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& Frame) override;
    void SetReplayFrame(const ObjectFrame& Frame) override;

    // One step of the pan with this much replay time gone by.
    void PanStep(float dt);
};
