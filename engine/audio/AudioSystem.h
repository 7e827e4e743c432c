// The audio service of a runtime: advances every source's clock each frame and hands
// the mix to a backend (none in tests, SDL2 for players).
#pragma once

#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int frequency() const = 0;
    // Takes interleaved stereo samples for the time just passed.
    virtual void Submit(const std::vector<float>& stereo) = 0;
};

class AudioSystem : public RuntimeSystem {
public:
    // Master volume and pause of everything (the listener).
    float volume = 1;
    bool paused = false;
    // Sources stop their clocks while the time scale is 0, unless they ignore the listener pause.
    bool pauseWithGame = false;

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // Opens the SDL2 audio device; false (and silence) when there is none.
    bool OpenDevice();
    void SetBackend(std::unique_ptr<AudioBackend> b) { backend_ = std::move(b); }
    bool hasDevice() const { return backend_ != nullptr; }

    void AfterUpdate() override;

private:
    void Mix(float dt);
    std::vector<AudioSource*> sources_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<float> mix_;
};

}  // namespace engine
