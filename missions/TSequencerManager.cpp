// Playing and ending a sequence.
#include "missions/TSequencerManager.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "missions/TSequencer.h"

using namespace engine;

// Starts all sequencers on the object and below together, then polls them each frame and sends the
// end message when none is playing any more.
void TSequencerManager::Awake() {
    AnswerMessage("Play", [this] { Play(); });
}

void TSequencerManager::OnEnable() {
    if (!m_AutoPlay) return;
    if (delay != 0)
        Invoke("Play", delay);
    else
        Play();
}

void TSequencerManager::OnDisable() {
    if (m_AutoPlay) Stop();
}

void TSequencerManager::Play() {
    // Gathered anew at each play, so sequencers added since the last one take part.
    Sequencers.clear();
    for (TSequencer* s : sceneObject().GetComponentsInChildren<TSequencer>()) Sequencers.emplace_back(s);
    isPlaying = true;
    for (auto& s : Sequencers)
        if (s) s->Play();
}

// Leaves isPlaying set, so a later Update still reports the end.
void TSequencerManager::Stop() {
    for (auto& s : Sequencers)
        if (s) s->Stop();
}

void TSequencerManager::Update() {
    if (!isPlaying) return;
    for (auto& s : Sequencers)
        if (s && s->CurrentState == TSequencer::State::Play) return;
    isPlaying = false;
    SendEnd();
}

void TSequencerManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Cleared so that Update does not send the end a second time after the pause.
    isPlaying = false;
    SendEnd();
    if (Level* level = Level::ActiveLevel.get()) level->SetPaused();
}

void TSequencerManager::SendEnd() {
    sceneObject().SendMessage(m_EventEndName);
    if (SceneObject* target = m_EventTarget.get()) target->SendMessage(m_EventEndName);
}
