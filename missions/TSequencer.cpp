// Playing a sequencer script.
#include "missions/TSequencer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/TSequencerCommand.h"

using namespace engine;

// Plays a text script as a set of commands. Lines containing "time:" become commands at once and
// run side by side; the others wait in commandStrings, where NextCommand starts the first and, at
// each later call, the next. Update drops finished commands and, when none is left, stops and
// sends the end message. A script resource named in Inputs goes before TextInputs, which serves
// when there is no name or the resource fails to load.
void TSequencer::Play() {
    if (!Inputs.empty()) {
        if (auto text = Resources::LoadText(Inputs)) {
            Play(*text);
            return;
        }
        Log::Warning("Sequencer: script '" + Inputs + "' not found, the given text plays instead");
    }
    Play(TextInputs);
}

std::vector<std::string> TSequencer::ScriptLines(const std::string& script) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < script.size()) {
        size_t to = script.find('\n', from);
        if (to == std::string::npos) to = script.size();
        std::string line = script.substr(from, to - from);
        // Scripts saved on other systems end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines that begin with // are dropped; an indented // is kept as a
        // command line.
        if (!line.empty() && line.compare(0, 2, "//") != 0) lines.push_back(std::move(line));
        from = to + 1;
    }
    return lines;
}

void TSequencer::Play(const std::string& script) {
    if (script.empty()) return;  // no script: the manager reports the end on its own
    sequencerCommands.clear();
    CurrentState = State::Play;
    commandIndex = -1;
    std::vector<std::string> untimed;
    for (std::string& line : ScriptLines(script)) {
        if (line.find("time:") == std::string::npos) {
            untimed.push_back(std::move(line));
            continue;
        }
        // A line that does not read is logged by the factory and skipped; the rest still plays.
        if (TSequencerCommand* cmd = TSequencerCommand::Create(*this, line)) sequencerCommands.emplace_back(cmd);
    }
    commandStrings = std::move(untimed);
    NextCommand();
}

// The size is cast to int because commandIndex starts at -1: with an empty queue the test is -1 <
// -1 and the loop ends, where unsigned numbers would wrap round.
void TSequencer::NextCommand() {
    // Skipping a line that does not read keeps the queue going.
    while (commandIndex < static_cast<int>(commandStrings.size()) - 1) {
        ++commandIndex;
        if (TSequencerCommand* cmd = TSequencerCommand::Create(*this, commandStrings[commandIndex])) {
            sequencerCommands.emplace_back(cmd);
            return;
        }
    }
}

void TSequencer::Stop() {
    if (CurrentState != State::Play) return;
    CurrentState = State::Stop;
    // Goes through the components on the object rather than the list, so commands no longer listed
    // are ended too.
    for (TSequencerCommand* cmd : sceneObject().GetComponents<TSequencerCommand>()) {
        cmd->isPlaying = false;
        Runtime::Current().Destroy(cmd);
    }
    sequencerCommands.clear();
    SendEnd();
}

void TSequencer::RemoveCommand(TSequencerCommand* command) {
    // Dead references are swept out along the way; a null command does nothing more than that.
    std::erase_if(sequencerCommands, [command](const Ref<TSequencerCommand>& c) { return !c || c.get() == command; });
    if (!command) return;
    command->isPlaying = false;
    Runtime::Current().Destroy(command);
}

void TSequencer::Update() {
    if (CurrentState != State::Play) return;
    std::erase_if(sequencerCommands, [](const Ref<TSequencerCommand>& c) { return !c || c->sceneObject().destroyed(); });
    if (!sequencerCommands.empty()) return;
    // Set before the message goes out, so a receiver that starts a new script does not have its
    // Play state overwritten.
    CurrentState = State::Stop;
    SendEnd();
}

void TSequencer::SendEnd() {
    sceneObject().SendMessage(m_EventEndName);
    if (SceneObject* target = m_EventTarget.get()) target->SendMessage(m_EventEndName);
}
