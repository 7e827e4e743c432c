// A particle system: emission settings and a particle count that live and die by their lifetime.
// Nothing is drawn headless; the state is what the game and tests read.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    float emissionRate = 10;  // particles a second while emitting
    int maxParticles = 1000;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    Vec3 initialVelocity{0};  // added to every new particle
    float simulationSpeed = 1;

    void Play();
    void Stop();
    void Pause() { paused_ = true; }
    void Clear() { ages_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    float time() const { return time_; }

    void Awake() override;
    void Update() override;

private:
    std::vector<float> ages_;
    float time_ = 0, emitDebt_ = 0;
    bool playing_ = false, paused_ = false;
};

}  // namespace engine
