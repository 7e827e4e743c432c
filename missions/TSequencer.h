// One cinematic script player: splits the script into timed lines, which start side by side, and
// untimed lines, which run one after the other, and reports its end by a message sent by name.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TSequencerCommand;

class TSequencer : public engine::Behaviour {
public:
    enum class State { Stop = 0, Play = 1 };

    std::vector<engine::Ref<engine::SceneObject>> Targets;  // objects a script may name
    float TimeOffset = 0;                                   // added to every "time:" value
    std::string TextInputs;                                 // the script handed over by code
    engine::Ref<engine::SceneObject> m_EventTarget;         // also receives the end message
    std::string m_EventEndName = "SequenceEnded";
    State CurrentState = State::Stop;
    std::vector<engine::Ref<TSequencerCommand>> sequencerCommands;  // the commands alive now
    std::vector<std::string> commandStrings;                         // the untimed lines
    int commandIndex = -1;

    // Plays TextInputs; nothing starts without a script text.
    void Play();
    void Play(const std::string& script);
    // Starts the next untimed line, if any.
    void NextCommand();
    // Ends the sequence at once.
    void Stop();
    // Takes a command out of the alive list and destroys it.
    void RemoveCommand(TSequencerCommand* command);
    // A command closed by itself: out of the alive list, and the queue goes on after a line of time 0.
    void CommandClosed(TSequencerCommand* command);
    // The object a script names: "this", one of Targets, or a scene object of that name or path.
    engine::SceneObject* FindTarget(const std::string& name) const;

    void Update() override;

private:
    void SendEnd();
    void Forget(TSequencerCommand* command);
};
