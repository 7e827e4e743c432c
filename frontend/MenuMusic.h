// The game's one music player, on an object named "MenuMusic" that outlives its scene: a playlist
// of one or two clips, faded in and out over 0.5 s of real time and kept at the music settings.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

class MenuMusic : public engine::Behaviour {
public:
    // Clip numbers callers use.
    static constexpr int kOpening = 0, kMenu = 1, kBriefing = 2, kGameOver = 3;
    static constexpr float kFadePerSecond = 2;  // a fade lasts 0.5 s
    static constexpr float kStall = 0.4f;       // a longer frame (a scene load) leaves the fade alone

    static engine::Ref<MenuMusic> instance;

    std::vector<engine::AudioClipPtr> AudioClips;
    std::vector<int> playlist;  // clip numbers still to play, first next
    float targetFactor = 0;
    float factor = 0;
    bool random = false;  // the next clip starts at a random time within it
    double lasttime = 0;

    void Awake() override;
    void Update() override;

    void PlayClips(int clipnumber1, int clipnumber2);
    void PlayClip(int clipnumber);
    void RandomPlayClip(int clipnumber);
    // Empties the playlist and fades the playing clip out.
    void Stop();

    engine::AudioSource& source();
    // The clip number playing last, -1 before any.
    int current() const { return current_; }

    // The four clips of the game, from "Audio/Music/…"; missing ones stay silent.
    static std::vector<engine::AudioClipPtr> GameClips();

private:
    void StartOrHandOver(std::vector<int> clips);
    void FadeOut();
    void play();
    void playsecond();
    // The next clip of the playlist onto the source; false when the list is empty.
    bool Next();
    int current_ = -1;
};
