// A particle system's state.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

// Moves live particles and gives birth to new ones. Each Update ages and moves the particles,
// removes the expired ones, then advances the cycle clock and turns the emission rate into a whole
// number for Emit. Play, Stop and the pause flag steer this: a pause freezes everything, while a
// stop ends only the births and lets living particles finish.
void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // The clock restarts only from a stopped state; after a pause, Play carries on at the same
    // point of the cycle.
    if (!playing_) time_ = 0;
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    emitDebt_ = 0;
}

int ParticleSystem::SheetFrameOf(const Particle& p) const {
    int frames = std::max(1, sheetColumns) * std::max(1, sheetRows);
    // With 4 × 2 sheets there are 8 frames: life 0.5 gives frame 4, and life 1 would give 8, so it
    // is held at 7.
    return std::min(frames - 1, static_cast<int>(p.life() * frames));
}

float ParticleSystem::CurveAt(const std::vector<Vec2>& k, float t, float fallback) {
    if (k.empty()) return fallback;
    if (t <= k.front().x) return k.front().y;
    // Keys must be in rising order of x. On reaching key i, t is at or past key i - 1 and below
    // key i, so the division is never by zero; two keys at the same x make a step.
    for (size_t i = 1; i < k.size(); ++i)
        if (t < k[i].x) return k[i - 1].y + (k[i].y - k[i - 1].y) * (t - k[i - 1].x) / (k[i].x - k[i - 1].x);
    return k.back().y;
}

float ParticleSystem::StartSpeedAt(float t) const { return CurveAt(startSpeedCurve, t, startSpeed); }

void ParticleSystem::Emit(int count) {
    const Transform& t = sceneObject().transform();
    float cone = std::clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad;
    // The clock wraps by duration: at 12 s with a duration of 5 the fraction is 0.4. A duration of
    // 0 uses the start of the curve.
    const float speed = StartSpeedAt(duration > 0 ? std::fmod(time_, duration) / duration : 0);
    const Vec3 scaled = hierarchyScaling ? t.lossyScale() : Vec3(1);
    // The largest axis gives a single factor, so the start ball stays round under an uneven scale.
    const float scale = std::max({std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)});
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = t.position() + random_.InsideUnitSphere() * shapeRadius * scale;
        if (shapeBox != Vec3(0)) {
            const Vec3 u(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f));
            p.position += t.TransformDirection(u * shapeBox) * scale;
        }
        // A direction inside the cone about forward: a random azimuth, and a polar angle
        // uniform in its cosine so the cone fills evenly.
        float cosPolar = 1 - random_.Value() * (1 - std::cos(cone));
        // Rounding can push the difference just below zero, where the root would be NaN.
        float sinPolar = std::sqrt(std::max(0.0f, 1 - cosPolar * cosPolar));
        float az = random_.Range(0.0f, 2 * kPi);
        Vec3 local(sinPolar * std::cos(az), sinPolar * std::sin(az), cosPolar);
        p.velocity = t.TransformDirection(local) * speed + initialVelocity;
        p.lifetime = startLifetime;
        p.size = startSize * scale;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (paused_) return;
    float dt = Time::deltaTime() * simulationSpeed;
    // Held at 0 so that a strong drag or a long frame stops a particle and does not reverse it.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Expired particles leave before Emit runs, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    if (!loop && time_ >= duration) {
        playing_ = false;
        return;
    }
    // The fraction is carried between frames. At 10 a second and 0.016 s a frame the debt grows by
    // 0.16; the seventh frame reaches 1.12, emits one and keeps 0.12. Births refused by
    // maxParticles are not owed later.
    emitDebt_ += emissionRate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
}

}  // namespace engine
