// The music playlist.
#include "frontend/MenuMusic.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

engine::Ref<MenuMusic> MenuMusic::instance;

// The player outlives its scene so the music goes on across scene changes.
void MenuMusic::Awake() {
    instance.Reset(this);
    if (!sceneObject().parent()) engine::Runtime::Current().DontDestroyOnLoad(sceneObject());
}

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
