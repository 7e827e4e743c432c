// A display aircraft that trails smoke: the trail starts two seconds after it appears, can be
// switched off and on from the scene, and is recorded and replayed with its pose.
#pragma once

#include <memory>

#include "core/ReplayObject.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

class Aircraft3 : public ReplayObject {
public:
    engine::Ref<engine::ParticleSystem> Smoke;  // the smoke trail
    bool smoke = false;                         // the smoke is on
    float localDeltaTime = 0, lastTime = 0;     // replay step timing, s

    static constexpr float kSmokeDelay = 2;  // s after it appears

    void Awake() override;
    void Start() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;

    void smokeOn();
    void smokeOff();
};
