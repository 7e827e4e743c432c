// Rain, snow and storms that travel with the vehicle, and the storm's lightning and thunder.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Random.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class TW_WeatherEvents : public engine::Behaviour {
public:
    float AngleForVelocity = 45;  // degrees the streaks lean forward at 150 m/s
    engine::Ref<engine::ParticleSystem> rainParticleSystem, snowParticleSystem;
    engine::Ref<engine::ParticleSystem> rainReplayParticleSystem, snowReplayParticleSystem;
    std::vector<engine::Ref<engine::ParticleSystem>> stormParticleEmitters;
    engine::Ref<engine::AudioSource> ThunderAudio;  // may be absent
    bool IsRaining = false, IsSnowing = false, IsStorming = false;
    bool thunder = false;     // a flash is on
    float thunderTime = 0;    // s left of the flash
    engine::Color originalAmbientLight;  // the ambient light before the flash
    engine::Ref<engine::ParticleSystem> rainPS, snowPS;  // the emitters in use

    // Lightning timing and flicker; seed it for a repeatable storm.
    engine::Random random{0x7b0d3u};
    int thunderSounds = 0;  // thunder clips started

    void RainStart();
    void SnowStart();
    void StormStart();
    void EventsEnd();
    void InitReplay();
    // A lightning flash, with thunder now and then.
    void startThunder();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ScheduleThunder();
    void FollowVehicle();
};
