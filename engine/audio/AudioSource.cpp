// A sound player's clock.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Keeps the play position of one clip plus a list of overlapping one-shots, both moved by elapsed
// time times pitch and not by what a device has played. Enabling registers the source with the
// audio system, whose frame update calls Advance; disabling stops it and takes it off that list.
void AudioSource::Awake() {
    if (playOnAwake) Play();
}
void AudioSource::OnEnable() { Runtime::Current().System<AudioSystem>().Register(this); }
void AudioSource::OnDisable() {
    // A disabled source stops, as a player expects when its object goes.
    playing_ = paused_ = false;
    oneShots_.clear();
    Runtime::Current().System<AudioSystem>().Unregister(this);
}
void AudioSource::OnDestroy() {
    if (Runtime::HasCurrent()) Runtime::Current().System<AudioSystem>().Unregister(this);
}

void AudioSource::Play() {
    if (!clip) return;
    time_ = 0;
    delay_ = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Set after Play, which resets the delay to 0.
    delay_ = std::max(0.0f, seconds);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (oneShot) oneShots_.push_back({std::move(oneShot), volumeScale, 0});
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::SetTime(float t) {
    float len = clip ? clip->length() : 0;
    time_ = std::clamp(t, 0.0f, len);
}

void AudioSource::Advance(float dt) {
    for (auto& s : oneShots_) s.time += dt * pitch;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
    if (!playing_ || paused_) return;
    if (delay_ > 0) {
        // With 0.02 s of delay left and a dt of 0.05, the delay ends and the other 0.03 s moves
        // the clip.
        float used = std::min(delay_, dt);
        delay_ -= used;
        dt -= used;
    }
    time_ += dt * pitch;
    float len = clip ? clip->length() : 0;
    if (time_ >= len) {
        if (loop && len > 0) {
            // Keeps the overshoot: 2.1 s in a 2 s loop continues at 0.1.
            time_ = std::fmod(time_, len);
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

}  // namespace engine
