// One cinematic sequence: plays every sequencer on its object and below when activated, and
// reports by a message sent by name when all of them have stopped.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TSequencer;

class TSequencerManager : public engine::Behaviour {
public:
    bool m_AutoPlay = true;  // play when enabled, stop when disabled
    float delay = 0;         // wait before an automatic play, s
    engine::Ref<engine::SceneObject> m_EventTarget;
    std::string m_EventEndName = "SequenceEnded";
    bool isPlaying = false;
    std::vector<engine::Ref<TSequencer>> Sequencers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Play();
    void Stop();

private:
    void SendEnd();
};
