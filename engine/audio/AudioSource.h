// A sound player on a scene object. Its clock runs with the runtime's real time, with or
// without a sound device, so the game and tests can rely on play position and end of play.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float spatialBlend = 0;
    // Paused along with the game (time scale 0) when false.
    bool ignoreListenerPause = false;

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void SetTime(float t);

    // Advances the clock by dt seconds of real time (called by the audio system each frame).
    void Advance(float dt);
    struct OneShot {
        AudioClipPtr clip;
        float volume;
        float time;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    float delayLeft() const { return delay_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float time_ = 0, delay_ = 0;
    bool playing_ = false, paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
