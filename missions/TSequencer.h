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
    float TimeOffset = 0;                                   // added to every written time
    std::string Inputs;      // name of a text resource holding the script; wins over TextInputs
    std::string TextInputs;  // the script handed over by code
    engine::Ref<engine::SceneObject> m_EventTarget;         // also receives the end message
    std::string m_EventEndName = "SequenceEnded";
    State CurrentState = State::Stop;
    std::vector<engine::Ref<TSequencerCommand>> sequencerCommands;  // the commands alive now
    std::vector<std::string> commandStrings;                         // the untimed lines
    int commandIndex = -1;

    // Plays the script of Inputs when that resource loads, else TextInputs; nothing starts
    // without a script text.
    void Play();
    void Play(const std::string& script);
    // Starts the next untimed line, if any.
    void NextCommand();
    // Ends the sequence at once.
    void Stop();
    // Takes a command out of the alive list and destroys it; the queue does not move on for it.
    void RemoveCommand(TSequencerCommand* command);
    // The script lines that count: split at line feeds, a carriage return before the feed dropped,
    // empty lines and lines starting with "//" left out.
    static std::vector<std::string> ScriptLines(const std::string& script);

    void Update() override;

private:
    void SendEnd();
};
