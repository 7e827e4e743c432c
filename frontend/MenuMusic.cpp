// The music playlist.
#include "frontend/MenuMusic.h"

engine::Ref<MenuMusic> MenuMusic::instance;

void MenuMusic::Awake() { instance.Reset(this); }

void MenuMusic::Stop() {
    playlist.clear();
    fadingOut = true;
}

void MenuMusic::PlayClips(int clipnumber1, int clipnumber2) {
    playlist = {clipnumber1, clipnumber2};
    fadingOut = false;
}

void MenuMusic::PlayClip(int clipnumber) {
    playlist = {clipnumber};
    fadingOut = false;
}
