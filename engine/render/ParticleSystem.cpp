// A particle system's state.
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!playing_) time_ = 0;
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    emitDebt_ = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < maxParticles; ++i) ages_.push_back(0);
}

void ParticleSystem::Update() {
    if (paused_) return;
    float dt = Time::deltaTime() * simulationSpeed;
    for (auto& a : ages_) a += dt;
    std::erase_if(ages_, [&](float a) { return a >= startLifetime; });
    if (!playing_) return;
    time_ += dt;
    if (!loop && time_ >= duration) {
        playing_ = false;
        return;
    }
    emitDebt_ += emissionRate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
}

}  // namespace engine
