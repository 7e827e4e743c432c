// The vehicle's sound sources: engine, wind, gear, flaps, explosion, crash, skid, alarms, boom.
// The airframe and the flight model play and stop them directly.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

class AircraftAudio : public engine::Behaviour {
public:
    // Clips and gains, set by the vehicle's template.
    engine::AudioClipPtr m_EngineSound, m_WindSound;
    engine::AudioClipPtr m_GearSound, m_FlapSound, m_ExplosionSound, m_CrashSound, m_SkidSound, m_AlarmSound,
        m_Alarm2Sound, m_SonicBoomSound;
    float m_GearVolume = 0.7f, m_FlapVolume = 1, m_ExplosionVolume = 0.7f, m_CrashVolume = 0.5f, m_SkidVolume = 0.2f,
          m_AlarmVolume = 0.7f, m_Alarm2Volume = 1, m_SonicBoomVolume = 1;

    engine::Ref<engine::AudioSource> EngineSoundSource, WindSoundSource, GearSoundSource, FlapSoundSource,
        ExplosionSoundSource, CrashSoundSource, SkidSoundSource, AlarmSoundSource, Alarm2SoundSource,
        SonicBoomSoundSource;

    // Creation: one source of each kind on the vehicle's object with its clip, none playing.
    void Awake() override;
    // At a crash: everything but the explosion and crash sounds stops.
    virtual void StopAircraftSounds();
    // At a replay start: every source but the sonic boom stops.
    virtual void StopAll();
    // Replay paused: engine, wind and skid stop, and the gear, flap, explosion and crash sounds
    // that were playing are paused; resumed: engine and wind play again (unless the vehicle has
    // exploded) and the paused ones go on.
    virtual void ReplayPauseChanged(bool ReplayPaused);

    // Which of gear, flap, explosion and crash a replay pause caught playing.
    bool gearPlaying = false, flapPlaying = false, explosionPlaying = false, crashPlaying = false;
};
