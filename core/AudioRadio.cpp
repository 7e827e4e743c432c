// Radio chatter: the voice, the waiting clip, the acknowledgements and the background loop.
#include "core/AudioRadio.h"

#include "core/AircraftItem.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using engine::AudioClip;
using engine::AudioSource;

bool AudioRadio::LoopAllowed() {
    if (!Master::AudioRadioEnabled()) return false;
    Level* level = Level::ActiveLevel.get();
    return !(level && level->AircraftItem && level->AircraftItem->isShip);
}

AudioRadio* AudioRadio::ActiveRadio() {
    Level* level = Level::ActiveLevel.get();
    return level && level->Gui ? level->Gui->GetComponentInChildren<AudioRadio>(true) : nullptr;
}

void AudioRadio::Awake() {
    AudioSource* voice = sceneObject().GetComponent<AudioSource>();
    if (!voice) voice = &sceneObject().AddComponent<AudioSource>();
    voice_.Reset(voice);
    if (!BackgroundRadio) {
        engine::SceneObject* holder = sceneObject().FindChild("BackgroundRadio");
        if (!holder) holder = &sceneObject().CreateChild("BackgroundRadio");
        AudioSource* loop = holder->GetComponent<AudioSource>();
        if (!loop) loop = &holder->AddComponent<AudioSource>();
        BackgroundRadio.Reset(loop);
    }
    AudioSource& loop = *BackgroundRadio;
    loop.loop = true;
    if (!loop.clip) loop.clip = AudioClip::Load(kLoopClip);

    if (!Master::AudioRadioEnabled()) {
        voice->volume = 0;  // clips still run, unheard, so the steps' timing is the same
    } else {
        voice->volume = kVoiceVolume;
        // Every level starts the chatter somewhere else in the loop.
        if (loop.clip) loopStart_ = engine::Random::Global().Range(0.0f, loop.clip->length());
        loop.SetTime(loopStart_);
    }
    SetEnabled(false);
}

void AudioRadio::StartBackground() {
    AudioSource* loop = BackgroundRadio.get();
    if (!loop || loop->isPlaying() || !LoopAllowed()) return;
    if (loop->isPaused()) {
        loop->UnPause();
        return;
    }
    loop->Play();
    loop->SetTime(loopStart_);
}

void AudioRadio::Speak(const std::string& message) {
    AudioSource* voice = voice_.get();
    if (!voice) return;
    // A clip that does not exist is silent (reported once by the loader): the voice ends at once.
    voice->clip = AudioClip::Load("Audio/" + message);
    voice->Play();
    SetEnabled(true);
    if (AudioSource* loop = BackgroundRadio.get(); loop && loop->isPlaying()) loop->Pause();
}

void AudioRadio::AddAudioMessage(const std::string& message) {
    if (voice_ && voice_->isPlaying()) {
        SecondaryMessage = message;
        return;
    }
    Speak(message);
}

void AudioRadio::AddAudioOkMessage() {
    if (Master::GameState() != eGameState::PLAYING || OkMessages.empty()) return;
    const std::string& pick = OkMessages[engine::Random::Global().Range(0, static_cast<int>(OkMessages.size()))];
    if (voice_ && voice_->isPlaying()) return;
    Speak(pick);
}

void AudioRadio::Stop() {
    if (AudioSource* loop = BackgroundRadio.get(); loop && (loop->isPlaying() || loop->isPaused())) loop->Stop();
    if (voice_ && voice_->isPlaying()) voice_->Stop();
    SecondaryMessage.clear();
    SetEnabled(false);
}

void AudioRadio::Update() {
    if (voice_ && voice_->isPlaying()) return;
    if (!SecondaryMessage.empty()) {
        std::string next = std::move(SecondaryMessage);
        SecondaryMessage.clear();
        Speak(next);
        return;
    }
    SetEnabled(false);
    // Back to the chatter only where the level would have started it: never for ships.
    if (!Master::Paused()) StartBackground();
}
