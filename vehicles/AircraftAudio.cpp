// Creation and stopping of the vehicle's sound sources.
#include "vehicles/AircraftAudio.h"

#include "engine/SceneObject.h"
#include "vehicles/AircraftBase.h"

namespace {

void StopSource(const engine::Ref<engine::AudioSource>& s) {
    if (s) s->Stop();
}

}  // namespace

void AircraftAudio::Awake() {
    auto make = [this](engine::Ref<engine::AudioSource>& slot, const engine::AudioClipPtr& clip, bool loop,
                       float volume) {
        if (slot) return;
        auto& s = sceneObject().AddComponent<engine::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.volume = volume;
        s.playOnAwake = false;
        slot.Reset(&s);
    };
    make(EngineSoundSource, m_EngineSound, true, 0);  // the volume follows the throttle
    make(WindSoundSource, m_WindSound, true, 0);      // and the speed
    make(GearSoundSource, m_GearSound, false, m_GearVolume);
    make(FlapSoundSource, m_FlapSound, true, m_FlapVolume);
    make(ExplosionSoundSource, m_ExplosionSound, false, m_ExplosionVolume);
    make(CrashSoundSource, m_CrashSound, false, m_CrashVolume);
    make(SkidSoundSource, m_SkidSound, false, m_SkidVolume);
    make(AlarmSoundSource, m_AlarmSound, true, m_AlarmVolume);
    make(Alarm2SoundSource, m_Alarm2Sound, true, m_Alarm2Volume);
    make(SonicBoomSoundSource, m_SonicBoomSound, false, m_SonicBoomVolume);
}

void AircraftAudio::StopAircraftSounds() {
    for (auto* s : {&EngineSoundSource, &WindSoundSource, &SkidSoundSource, &GearSoundSource, &FlapSoundSource,
                    &AlarmSoundSource, &Alarm2SoundSource})
        StopSource(*s);
}

void AircraftAudio::StopAll() {
    StopAircraftSounds();
    StopSource(ExplosionSoundSource);
    StopSource(CrashSoundSource);
}

void AircraftAudio::ReplayPauseChanged(bool ReplayPaused) {
    struct Held {
        engine::Ref<engine::AudioSource>& source;
        bool& playing;
    };
    Held held[] = {{GearSoundSource, gearPlaying},
                   {FlapSoundSource, flapPlaying},
                   {ExplosionSoundSource, explosionPlaying},
                   {CrashSoundSource, crashPlaying}};
    if (ReplayPaused) {
        for (auto* s : {&EngineSoundSource, &WindSoundSource, &SkidSoundSource}) StopSource(*s);
        for (auto& h : held) {
            h.playing = h.source && h.source->isPlaying();
            if (h.playing) h.source->Pause();
        }
        return;
    }
    auto* vehicle = sceneObject().GetComponent<AircraftBase>();
    if (vehicle && vehicle->Stato == eAereoState::ESPLOSO) return;
    for (auto* s : {&EngineSoundSource, &WindSoundSource})
        if (*s && !(*s)->isPlaying()) (*s)->Play();
    for (auto& h : held)
        if (h.playing && h.source) {
            h.source->UnPause();
            h.playing = false;
        }
}
