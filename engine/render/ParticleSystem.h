// A particle system: emission settings and particles that move and die by their lifetime, with
// size, colour and alpha over their life and an optional texture sheet. The state is what the
// game and tests read; a backend draws the particles as camera-facing billboards.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleBlend { Alpha, Additive };

struct Particle {
    Vec3 position{0};  // world
    Vec3 velocity{0};
    float age = 0, lifetime = 1;
    float size = 1;
    Color color{1, 1, 1, 1};
    float life() const { return lifetime > 0 ? age / lifetime : 1; }  // 0 new .. 1 dying
};

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    float emissionRate = 10;  // particles a second while emitting
    int maxParticles = 1000;
    float startLifetime = 5;
    float startSpeed = 5;
    // A start speed that changes over each cycle: keys of (fraction of `duration`, m/s), straight
    // between them and held beyond the ends; no keys: the constant `startSpeed`.
    std::vector<Vec2> startSpeedCurve;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    Vec3 initialVelocity{0};  // added to every new particle
    float simulationSpeed = 1;
    float spreadAngle = 25;   // degrees of the emission cone about the object's forward axis
    float shapeRadius = 0;    // m, new particles start within this ball
    // m, the size of a box in the object's axes that new particles start in (added to the ball);
    // zero: no box.
    Vec3 shapeBox{0};
    Vec3 gravity{0};          // m/s² on every particle
    float drag = 0;           // velocity lost per second, as a fraction
    // Above 0: each particle is drawn along its motion, this many times longer than it is wide
    // (streaks of rain); 0: a square facing the camera.
    float stretch = 0;
    // Bounds of a particle's drawn size, as fractions of the view's height: a far particle does
    // not shrink to nothing, a near one does not fill the view.
    float minParticleSize = 0, maxParticleSize = 0.5f;
    // New particles' size, start ball and box scale with the object's scale in the world (an
    // effect scaled as a whole); otherwise they keep their own.
    bool hierarchyScaling = false;
    // Over a particle's life: its size and colour go from the start values times 1 to these.
    float endSizeFactor = 1;
    Color endColor{1, 1, 1, 0};
    // A texture sheet of columns × rows frames played once over each particle's life.
    int sheetColumns = 1, sheetRows = 1;
    ParticleBlend blend = ParticleBlend::Alpha;
    MaterialPtr material;  // its main texture (a soft disc when none)

    void Play();
    void Stop();
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's drawn size and colour now.
    float SizeOf(const Particle& p) const { return p.size * (1 + (endSizeFactor - 1) * p.life()); }
    Color ColorOf(const Particle& p) const { return Color::Lerp(p.color, p.color * endColor, p.life()); }
    int SheetFrameOf(const Particle& p) const;
    // The start speed for a particle born at this fraction of a cycle.
    float StartSpeedAt(float cycleFraction) const;
    // A curve of (time, value) keys at t: straight between keys, held beyond the ends; `fallback`
    // without keys.
    static float CurveAt(const std::vector<Vec2>& keys, float t, float fallback);

    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    float time_ = 0, emitDebt_ = 0;
    bool playing_ = false, paused_ = false;
    Random random_{0x5eedu};
};

}  // namespace engine
