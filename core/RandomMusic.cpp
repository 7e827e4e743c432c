// Drawing and playing a music clip.
#include "core/RandomMusic.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Starts one clip from a list of resources on the audio source of its own object. The "Play"
// message and direct calls both enter Play, which draws an index and hands it to PlayClip; that
// method checks the index, loads the clip and starts it.
RandomMusic::RandomMusic() {
    AnswerMessage("Play", [this] { Play(); });
}

void RandomMusic::Play() {
    audioSource = sceneObject().GetComponent<engine::AudioSource>();
    // An empty list has no index to draw, so nothing plays and no warning is logged.
    if (ClipResources.empty()) return;
    PlayClip(engine::Random::Global().Range(0, static_cast<int>(ClipResources.size())));
}

void RandomMusic::PlayClip(int i) {
    if (i < 0 || i >= static_cast<int>(ClipResources.size())) {
        engine::Log::Warning("RandomMusic: no clip " + std::to_string(i) + " on '" + sceneObject().name() + "'");
        return;
    }
    // A direct call may come before any Play, when the source has not been looked up yet.
    if (!audioSource) audioSource = sceneObject().GetComponent<engine::AudioSource>();
    if (!audioSource) {
        engine::Log::Warning("RandomMusic: '" + sceneObject().name() + "' has no audio source");
        return;
    }
    // Set before the load, so after a failed load it holds the clip asked for while the source
    // keeps its earlier one.
    index = i;
    engine::AudioClipPtr clip = engine::AudioClip::Load(ClipResources[i]);
    if (!clip) return;  // the loader has logged it
    audioSource->clip = clip;
    audioSource->Play();
}
