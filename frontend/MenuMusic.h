// The music player that outlives its scene: a playlist of one or two clips, started or cross-faded in.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class MenuMusic : public engine::Behaviour {
public:
    static engine::Ref<MenuMusic> instance;

    std::vector<int> playlist;  // clip numbers
    bool fadingOut = false;

    void Awake() override;
    // Empties the playlist and fades out.
    void Stop();
    void PlayClips(int clipnumber1, int clipnumber2);
    void PlayClip(int clipnumber);
};
