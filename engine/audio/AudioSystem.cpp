// The audio service: clocks, mixing and the SDL2 device.
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

// Queues the mix on an SDL2 device from the main thread: no callback thread touches game state.
class SdlBackend : public AudioBackend {
public:
    explicit SdlBackend(SDL_AudioDeviceID dev, int freq) : dev_(dev), freq_(freq) {}
    ~SdlBackend() override {
        SDL_CloseAudioDevice(dev_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int frequency() const override { return freq_; }
    void Submit(const std::vector<float>& stereo) override {
        // Keep at most a fifth of a second queued so sound follows the game closely.
        if (SDL_GetQueuedAudioSize(dev_) > static_cast<Uint32>(freq_ * 2 * sizeof(float) / 5)) return;
        SDL_QueueAudio(dev_, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(float)));
    }

private:
    SDL_AudioDeviceID dev_;
    int freq_;
};

}  // namespace

void AudioSystem::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::Unregister(AudioSource* s) { std::erase(sources_, s); }

bool AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(dev, 0);
    backend_ = std::make_unique<SdlBackend>(dev, have.freq);
    return true;
}

void AudioSystem::AfterUpdate() {
    Runtime& rt = Runtime::Current();
    float real = rt.unscaledDeltaTime();
    bool gamePaused = rt.timeScale() == 0;
    if (backend_ && !paused) Mix(real);
    // By index and without a copy: this runs every frame, and advancing a clock runs no hooks.
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        if (paused || (gamePaused && !s->ignoreListenerPause && pauseWithGame)) continue;
        s->Advance(real);
    }
}

void AudioSystem::Mix(float dt) {
    int freq = backend_->frequency();
    size_t frames = static_cast<size_t>(dt * freq);
    if (frames == 0) return;
    mix_.assign(frames * 2, 0.0f);
    auto add = [&](const AudioClip& clip, float start, float rate, float gain, bool loop) {
        // A pitch of 0 or less (or NaN) runs the clock backwards or nowhere: the read position
        // would leave the clip, so such a source is silent. A NaN gain would poison the mix.
        if (clip.frameCount() == 0 || !(gain > 0) || !(rate > 0)) return;
        double pos = static_cast<double>(start) * clip.frequency;
        double step = static_cast<double>(rate) * clip.frequency / freq;
        if (!(pos >= 0) || !std::isfinite(pos) || !std::isfinite(step)) return;
        for (size_t i = 0; i < frames; ++i, pos += step) {
            long f = static_cast<long>(pos);
            if (f >= clip.frameCount()) {
                if (!loop) break;
                pos = std::fmod(pos, clip.frameCount());
                f = static_cast<long>(pos);
            }
            float l = clip.samples[f * clip.channels];
            float r = clip.channels > 1 ? clip.samples[f * clip.channels + 1] : l;
            mix_[i * 2] += l * gain;
            mix_[i * 2 + 1] += r * gain;
        }
    };
    for (AudioSource* s : sources_) {
        if (s->mute) continue;
        float gain = s->volume * volume;
        if (s->isPlaying() && s->clip && s->delayLeft() <= 0) add(*s->clip, s->time(), s->pitch, gain, s->loop);
        for (auto& o : s->oneShots()) add(*o.clip, o.time, s->pitch, gain * o.volume, false);
    }
    for (float& v : mix_) v = std::clamp(v, -1.0f, 1.0f);
    backend_->Submit(mix_);
}

}  // namespace engine
