// Precipitation and lightning of the scene weather.
#include "world/TW_WeatherEvents.h"

#include <algorithm>

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

namespace {
constexpr float kReferenceSpeed = 150;  // m/s at which the streaks lean by AngleForVelocity
constexpr float kAbove = 50;            // m the effects hang above the vehicle

void PlayIf(ParticleSystem* ps) {
    if (ps) ps->Play();
}
void StopIf(ParticleSystem* ps) {
    if (ps && ps->isPlaying()) ps->Stop();
}
}  // namespace

void TW_WeatherEvents::Awake() {
    // EventsEnd cancels and ScheduleThunder books the flash under this same name, so the three
    // strings must stay equal.
    AnswerMessage("startThunder", [this] { startThunder(); });
    rainPS = rainParticleSystem;
    snowPS = snowParticleSystem;
}

void TW_WeatherEvents::RainStart() {
    // A repeated call leaves running rain alone instead of restarting the emitter.
    if (IsRaining) return;
    // This must come before IsRaining is set, because EventsEnd clears all three flags; it also
    // keeps rain, snow and storm from running together.
    EventsEnd();
    // A ship sees the rain over a wider stretch of sea than an aircraft ahead of it.
    const auto item = Master::SelectedAircraftItem();
    const bool ship = item && item->isShip;
    if (ParticleSystem* ps = rainPS.get()) ps->shapeBox = ship ? Vec3(250, 100, 1) : Vec3(100, 100, 1);
    IsRaining = true;
    PlayIf(rainPS.get());
}

void TW_WeatherEvents::SnowStart() {
    if (IsSnowing) return;
    EventsEnd();
    const auto item = Master::SelectedAircraftItem();
    const bool ship = item && item->isShip;
    if (ParticleSystem* ps = snowPS.get()) ps->shapeBox = ship ? Vec3(250, 100, 1) : Vec3(100, 100, 1);
    IsSnowing = true;
    PlayIf(snowPS.get());
}

void TW_WeatherEvents::StormStart() {
    if (IsStorming) return;
    EventsEnd();
    IsStorming = true;
    PlayIf(rainPS.get());
    for (const auto& e : stormParticleEmitters) PlayIf(e.get());
    ScheduleThunder();
}

void TW_WeatherEvents::EventsEnd() {
    // Clearing the flags lets the next start call pass its guard, even for the same kind of
    // weather.
    IsRaining = IsSnowing = IsStorming = false;
    StopIf(rainPS.get());
    StopIf(snowPS.get());
    for (const auto& e : stormParticleEmitters)
        if (e) e->Stop();
    // A flash cut short must not leave the scene lit by it.
    if (thunder) RenderSettings::ambientLight = originalAmbientLight;
    thunder = false;
    // Without this a flash booked by the storm could still fire after it has ended.
    CancelInvoke("startThunder");
}

void TW_WeatherEvents::InitReplay() {
    // The effects end before the swap, since EventsEnd stops whatever rainPS and snowPS point to
    // and would miss the old emitters afterwards.
    EventsEnd();
    rainPS = rainReplayParticleSystem;
    snowPS = snowReplayParticleSystem;
}

void TW_WeatherEvents::ScheduleThunder() { Invoke("startThunder", static_cast<float>(random.Range(6, 15))); }

void TW_WeatherEvents::startThunder() {
    // Taken before LateUpdate overwrites the light, so that Update or EventsEnd can put it back.
    originalAmbientLight = RenderSettings::ambientLight;
    if (AudioSource* a = ThunderAudio.get(); a && random.Value() > 0.7f) {
        a->Play();
        ++thunderSounds;
    }
    thunder = true;
    thunderTime = random.Range(0.5f, 0.8f);
}

void TW_WeatherEvents::Update() {
    if (!IsRaining && !IsSnowing && !IsStorming) return;
    FollowVehicle();
    if (!thunder) return;
    thunderTime -= Time::deltaTime();
    if (thunderTime < 0) {
        thunder = false;
        RenderSettings::ambientLight = originalAmbientLight;
        // The next flash is booked only once this one is over, which keeps the storm's lightning
        // in a chain of single flashes.
        ScheduleThunder();
    }
}

// The flicker goes after the sky has set the day's ambient light for the frame.
void TW_WeatherEvents::LateUpdate() {
    if (!thunder) return;
    // One draw serves all three channels, so the flash stays grey: 0.25 gives a light of 0.75 in
    // each.
    const float u = random.Value();
    RenderSettings::ambientLight = Color(1 - u, 1 - u, 1 - u, 1);
}

void TW_WeatherEvents::FollowVehicle() {
    Aircraft* a = TW_WeatherSet::Vehicle();
    if (!a) return;
    const Transform& v = a->sceneObject().transform();
    // Flying backwards counts as standing still, so the effects never come closer than 30 m ahead.
    const float speed = std::max(0.0f, a->Velocita);
    Transform& t = sceneObject().transform();
    // At 150 m/s the effects hang 60 m ahead of the vehicle, at rest 30 m.
    t.SetPosition(v.position() + Vec3(0, kAbove, 0) + v.forward() * (speed / kReferenceSpeed * 30 + 30));
    // With the default angle, 75 m/s leans the streaks 22.5 degrees and 300 m/s reaches the limit
    // of 90.
    const float lean = std::min(90.0f, speed / kReferenceSpeed * AngleForVelocity);
    t.SetEulerAngles(Vec3(lean + 90, v.eulerAngles().y, 0));
}
