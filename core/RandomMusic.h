// Plays one clip, drawn at random from a list of audio resources, on its object's audio source.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class AudioSource;
}

class RandomMusic : public engine::Behaviour {
public:
    std::vector<std::string> ClipResources;
    int index = 0;  // the clip playing
    engine::Ref<engine::AudioSource> audioSource;

    RandomMusic();
    // Scenes and animations trigger it (also as the "Play" notification).
    void Play();
    void PlayClip(int index);
};
