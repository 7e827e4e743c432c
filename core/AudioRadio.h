// The level's radio: a looping background of chatter and spoken clips ("Audio/{0}") that
// interrupt it, with at most one clip waiting while another is spoken.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
}

class AudioRadio : public engine::Behaviour {
public:
    static constexpr float kVoiceVolume = 0.7f;
    static constexpr const char* kLoopClip = "Audio/radiochatter";

    engine::Ref<engine::AudioSource> BackgroundRadio;  // the chatter loop
    std::string SecondaryMessage;                       // the one clip waiting to be spoken
    std::vector<std::string> OkMessages{"ok1", "ok2", "ok3", "ok4"};

    // Speaks the clip now, or holds it as the waiting clip (replacing an older waiting one).
    void AddAudioMessage(const std::string& message);
    // A random acknowledgement, only in flight; dropped while a clip is spoken.
    void AddAudioOkMessage();
    // The level has ended: loop and voice fall silent and a waiting clip is dropped, so it is
    // never spoken in the next level.
    void Stop();

    // Starts the loop from the random point drawn at creation, when the loop is allowed.
    void StartBackground();
    // The loop runs only with the radio setting on and a vehicle that is not a ship.
    static bool LoopAllowed();

    // The radio under the active level's "GUI" object (inactive ones included), or null.
    static AudioRadio* ActiveRadio();

    // The voice: the radio's own sound player.
    engine::AudioSource* Voice() const { return voice_.get(); }

    void Awake() override;
    void Update() override;

private:
    void Speak(const std::string& message);
    engine::Ref<engine::AudioSource> voice_;
    float loopStart_ = 0;
};
