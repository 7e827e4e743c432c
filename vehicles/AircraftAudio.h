// The vehicle's sound sources: engine, wind, gear, flaps, explosion, crash, skid, alarms, boom.
// Engine and wind follow throttle, speed and view every frame; the airframe and the flight model
// play and stop the others directly.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

class Aircraft;

class AircraftAudio : public engine::Behaviour {
public:
    // Distances, Doppler levels and master volumes of the two looping sources.
    struct AdvancedSetttings {
        float engineMinDistance = 50, engineMaxDistance = 1000, engineDopplerLevel = 1, engineMasterVolume = 0.5f;
        float windMinDistance = 10, windMaxDistance = 100, windDopplerLevel = 1, windMasterVolume = 0.5f;
    };

    // Clips and gains, set by the vehicle's template.
    engine::AudioClipPtr m_EngineSound;
    float m_EngineMaxThrottlePitch = 0.8f;     // pitch added at full throttle
    float m_EngineFwdSpeedMultiplier = 0.002f; // pitch added per m/s
    // Share of the engine's master volume kept at idle; the rest comes with the throttle.
    float m_EngineIdleVolume = 0.6f;
    engine::AudioClipPtr m_WindSound;
    float m_WindBasePitch = 0.2f, m_WindSpeedPitchFactor = 0.004f, m_WindMaxSpeedVolume = 100;
    AdvancedSetttings m_AdvancedSetttings;
    engine::AudioClipPtr m_GearSound, m_FlapSound, m_ExplosionSound, m_CrashSound, m_SkidSound, m_AlarmSound,
        m_Alarm2Sound, m_SonicBoomSound;
    float m_GearVolume = 0.7f, m_FlapVolume = 1, m_ExplosionVolume = 0.7f, m_CrashVolume = 0.5f, m_SkidVolume = 0.2f,
          m_AlarmVolume = 0.7f, m_Alarm2Volume = 1, m_SonicBoomVolume = 1;

    engine::Ref<engine::AudioSource> EngineSoundSource, WindSoundSource, GearSoundSource, FlapSoundSource,
        ExplosionSoundSource, CrashSoundSource, SkidSoundSource, AlarmSoundSource, Alarm2SoundSource,
        SonicBoomSoundSource;

    engine::Ref<Aircraft> aircraft;
    // Engine base pitch by camera view: the chase view hears the exhaust, the cockpit the intake.
    std::array<float, 9> baseTurbinePitchForView{0.85f, 0.55f, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f};
    // Which of gear, flap, explosion and crash a pause caught playing.
    bool gearPlaying = true, flapPlaying = true, explosionPlaying = true, crashPlaying = true;
    bool Match1 = true;  // sonic-boom latch

    // Creation: one source of each kind on the vehicle's object with its clip, none playing.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The application's pause: loops stop, one-shots pause; resuming plays them again when the
    // vehicle is whole and has fuel.
    virtual void OnPausedChanged();
    // Replay paused: engine, wind and skid stop, and the gear, flap, explosion and crash sounds
    // that were playing are paused; resumed: engine and wind play again (unless the vehicle has
    // exploded) and the paused ones go on.
    virtual void ReplayPauseChanged(bool ReplayPaused);
    // At a crash: everything but the explosion and crash sounds stops.
    virtual void StopAircraftSounds();
    // At a replay start: every source but the sonic boom stops.
    virtual void StopAll();
    void Update() override;

    // Engine pitch before any Doppler shift, for a camera view.
    float EnginePitch(int view) const;

private:
    struct Held {
        engine::Ref<engine::AudioSource>& source;
        bool& playing;
    };
    std::array<Held, 4> HeldSources();
    void HoldOneShots();
    void ResumeOneShots();
    float DopplerFactor(float level) const;
    engine::Event<>::Token pauseToken_ = 0;
};
