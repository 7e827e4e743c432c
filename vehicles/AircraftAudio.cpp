// Creation, per-frame shaping and stopping of the vehicle's sound sources.
#include "vehicles/AircraftAudio.h"

#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "vehicles/Aircraft.h"
#include "vehicles/SonicBoom.h"

namespace {

void StopSource(const engine::Ref<engine::AudioSource>& s) {
    if (s) s->Stop();
}

// Play is called only when the source is idle, so callers such as Update can ask every frame
// without restarting the sound.
void PlayIfIdle(const engine::Ref<engine::AudioSource>& s) {
    if (s && !s->isPlaying()) s->Play();
}

constexpr float kSpeedOfSound = 340;  // m/s, for the Doppler shift

}  // namespace

void AircraftAudio::Awake() {
    aircraft.Reset(sceneObject().GetComponent<Aircraft>());
    // A slot that is already filled is kept, so a second Awake adds no second source. Without a
    // clip, only the kinds marked as always (explosion, crash and the two alarms) get a source;
    // the other slots stay null, which is why the code below tests a slot before using it.
    auto make = [this](engine::Ref<engine::AudioSource>& slot, const engine::AudioClipPtr& clip, bool always,
                       bool loop, float volume) {
        if (slot || (!clip && !always)) return;
        auto& s = sceneObject().AddComponent<engine::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.volume = volume;
        s.playOnAwake = false;
        s.spatialBlend = 1;
        slot.Reset(&s);
    };
    const AdvancedSetttings& a = m_AdvancedSetttings;
    make(EngineSoundSource, m_EngineSound, false, true, a.engineMasterVolume);
    make(WindSoundSource, m_WindSound, false, true, 0);  // the volume follows the speed
    make(GearSoundSource, m_GearSound, false, false, m_GearVolume);
    make(FlapSoundSource, m_FlapSound, false, true, m_FlapVolume);
    make(ExplosionSoundSource, m_ExplosionSound, true, false, m_ExplosionVolume);
    make(CrashSoundSource, m_CrashSound, true, false, m_CrashVolume);
    make(SkidSoundSource, m_SkidSound, false, false, m_SkidVolume);
    make(AlarmSoundSource, m_AlarmSound, true, true, m_AlarmVolume);
    make(Alarm2SoundSource, m_Alarm2Sound, true, false, m_Alarm2Volume);
    make(SonicBoomSoundSource, m_SonicBoomSound, false, false, m_SonicBoomVolume);
}

void AircraftAudio::OnEnable() {
    // Token 0 means not subscribed, so enabling twice in a row still leaves one subscription, and
    // OnDisable knows whether there is one to remove.
    if (pauseToken_ == 0) pauseToken_ = Master::PausedChanged().Subscribe([this] { OnPausedChanged(); });
}

void AircraftAudio::OnDisable() {
    // The callback holds a plain pointer to this object, so it must be gone from the event before
    // the object is.
    if (pauseToken_ != 0) Master::PausedChanged().Unsubscribe(pauseToken_);
    pauseToken_ = 0;
}

// A view outside the table falls back to entry 0. With the default gains, view 0 at half throttle
// and 100 m/s gives 0.85 + 0.4 + 0.2 = 1.45. Throttle counts by its size, so a negative value
// raises the pitch as well.
float AircraftAudio::EnginePitch(int view) const {
    const float p0 = view >= 0 && view < static_cast<int>(baseTurbinePitchForView.size())
                         ? baseTurbinePitchForView[view]
                         : baseTurbinePitchForView[0];
    const float throttle = aircraft ? std::fabs(aircraft->Potenza) : 0;
    const float speed = aircraft ? aircraft->Velocita : 0;
    return engine::Lerp(p0, p0 + m_EngineMaxThrottlePitch, throttle) + speed * m_EngineFwdSpeedMultiplier;
}

// The pitch factor heard at the level's main camera from the vehicle's motion towards it; 1 in
// the cockpit views, where listener and source move together.
float AircraftAudio::DopplerFactor(float level) const {
    Level* lv = Level::ActiveLevel.get();
    if (!lv || !aircraft || level <= 0 || lv->CameraView == 1 || lv->CameraView == 2) return 1;
    engine::SceneObject* cam = lv->MainCamera.get();
    if (!cam) return 1;
    const engine::Vec3 toCamera = cam->transform().position() - aircraft->transform().position();
    const float d = engine::Magnitude(toCamera);
    // Closer than 1 m the direction to the camera means little, and at zero the division below
    // would fail.
    if (d < 1) return 1;
    const float closing = engine::Dot(aircraft->transform().forward() * aircraft->Velocita, toCamera / d) * level;
    // Only the vehicle's own speed along the line to the camera counts, not the camera's. Closing
    // at 170 m/s gives 340 / 170 = 2. The lower bound of a quarter of the speed of sound caps the
    // factor at 4, reached from 255 m/s, and keeps the divisor positive at supersonic speed.
    return kSpeedOfSound / std::max(kSpeedOfSound - closing, kSpeedOfSound * 0.25f);
}

void AircraftAudio::Update() {
    if (!aircraft) return;
    const Aircraft& a = *aircraft;
    if (Master::GameState() == eGameState::PLAYING && !Master::Paused() && a.Stato != eAereoState::ESPLOSO) {
        // Fuel decides only whether an idle engine sound is started; an empty tank does not stop
        // one that is already playing here.
        if (a.FuelLeft > 0) PlayIfIdle(EngineSoundSource);
        PlayIfIdle(WindSoundSource);
    }
    const AdvancedSetttings& s = m_AdvancedSetttings;
    if (EngineSoundSource) {
        Level* level = Level::ActiveLevel.get();
        EngineSoundSource->pitch = EnginePitch(level ? level->CameraView : 0) * DopplerFactor(s.engineDopplerLevel);
        // A vehicle that sets its engine volume itself keeps it; only the pitch is written for it.
        // Otherwise half throttle with the defaults gives 0.5 * 0.8 = 0.4.
        if (!a.SetsEngineVolume())
            EngineSoundSource->volume = s.engineMasterVolume * engine::Lerp(m_EngineIdleVolume, 1, std::fabs(a.Potenza));
    }
    if (WindSoundSource) {
        WindSoundSource->pitch = (m_WindBasePitch + m_WindSpeedPitchFactor * a.Velocita) * DopplerFactor(s.windDopplerLevel);
        // The volume grows with speed up to m_WindMaxSpeedVolume: at 50 of 100 m/s, half of the
        // master volume.
        WindSoundSource->volume = engine::Clamp01(a.Velocita / m_WindMaxSpeedVolume) * s.windMasterVolume;
    }
    if (SonicBoomSoundSource && SonicBoom::Latch(Match1, a)) SonicBoomSoundSource->Play();
}

// Each entry refers to the members themselves, so writing playing in the loops below changes the
// flag kept in this object.
std::array<AircraftAudio::Held, 4> AircraftAudio::HeldSources() {
    return {Held{GearSoundSource, gearPlaying}, Held{FlapSoundSource, flapPlaying},
            Held{ExplosionSoundSource, explosionPlaying}, Held{CrashSoundSource, crashPlaying}};
}

void AircraftAudio::HoldOneShots() {
    for (auto& h : HeldSources()) {
        // The flag is written for each source, playing or not, so a mark from an earlier pause
        // cannot survive into this one.
        h.playing = h.source && h.source->isPlaying();
        if (h.playing) h.source->Pause();
    }
}

void AircraftAudio::ResumeOneShots() {
    for (auto& h : HeldSources())
        if (h.playing && h.source) {
            h.source->UnPause();
            // Clearing the mark lets each hold be resumed just once.
            h.playing = false;
        }
}

void AircraftAudio::OnPausedChanged() {
    if (Master::Paused()) {
        for (auto* s : {&EngineSoundSource, &WindSoundSource, &SkidSoundSource, &AlarmSoundSource, &Alarm2SoundSource})
            StopSource(*s);
        HoldOneShots();
        return;
    }
    if (Master::GameState() == eGameState::INTRO || !aircraft) return;
    // An empty tank or a wreck stays silent after the pause.
    if (aircraft->Stato == eAereoState::ESPLOSO || aircraft->FuelLeft <= 0) return;
    PlayIfIdle(EngineSoundSource);
    PlayIfIdle(WindSoundSource);
    ResumeOneShots();
    // The alarm was stopped, not paused, so whether it sounds again is read from the stall state.
    // Skid and second alarm do not come back.
    if (aircraft->Stallo) PlayIfIdle(AlarmSoundSource);
}

void AircraftAudio::StopAircraftSounds() {
    for (auto* s : {&EngineSoundSource, &WindSoundSource, &SkidSoundSource, &GearSoundSource, &FlapSoundSource,
                    &AlarmSoundSource, &Alarm2SoundSource})
        StopSource(*s);
    // Without this, a resume after the stop would unpause sounds that a pause had marked earlier.
    gearPlaying = flapPlaying = explosionPlaying = crashPlaying = false;
}

void AircraftAudio::StopAll() {
    StopAircraftSounds();
    StopSource(ExplosionSoundSource);
    StopSource(CrashSoundSource);
}

void AircraftAudio::ReplayPauseChanged(bool ReplayPaused) {
    if (ReplayPaused) {
        for (auto* s : {&EngineSoundSource, &WindSoundSource, &SkidSoundSource}) StopSource(*s);
        HoldOneShots();
        return;
    }
    // Unlike the application's pause, fuel is not asked about here, and the alarms are neither
    // stopped nor restarted.
    if (aircraft && aircraft->Stato == eAereoState::ESPLOSO) return;
    PlayIfIdle(EngineSoundSource);
    PlayIfIdle(WindSoundSource);
    ResumeOneShots();
}
