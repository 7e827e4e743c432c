// Playing a sequencer script.
#include "missions/TSequencer.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/TSequencerCommand.h"

using namespace engine;

void TSequencer::Play() { Play(TextInputs); }

void TSequencer::Play(const std::string& script) {
    if (script.empty()) return;  // no script: the manager reports the end on its own
    sequencerCommands.clear();
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= script.size()) {
        size_t to = script.find('\n', from);
        if (to == std::string::npos) to = script.size();
        std::string line = script.substr(from, to - from);
        if (!line.empty() && line.compare(0, 2, "//") != 0) lines.push_back(std::move(line));
        from = to + 1;
    }
    CurrentState = State::Play;
    commandIndex = -1;
    std::vector<std::string> untimed;
    for (const std::string& line : lines) {
        if (line.find("time:") == std::string::npos) {
            untimed.push_back(line);
            continue;
        }
        TSequencerCommand* cmd = TSequencerCommand::Create(*this, line);
        // A bad line ends the reading: what was made runs on, no untimed line starts.
        if (!cmd) return;
        sequencerCommands.emplace_back(cmd);
    }
    commandStrings = std::move(untimed);
    NextCommand();
}

void TSequencer::NextCommand() {
    if (commandIndex >= static_cast<int>(commandStrings.size()) - 1) return;
    ++commandIndex;
    if (TSequencerCommand* cmd = TSequencerCommand::Create(*this, commandStrings[commandIndex]))
        sequencerCommands.emplace_back(cmd);
}

void TSequencer::Stop() {
    if (CurrentState != State::Play) return;
    CurrentState = State::Stop;
    for (TSequencerCommand* cmd : sceneObject().GetComponents<TSequencerCommand>()) Runtime::Current().Destroy(cmd);
    sequencerCommands.clear();
    SendEnd();
}

void TSequencer::Forget(TSequencerCommand* command) {
    std::erase_if(sequencerCommands, [command](const Ref<TSequencerCommand>& c) { return !c || c.get() == command; });
}

void TSequencer::RemoveCommand(TSequencerCommand* command) {
    Forget(command);
    if (command) Runtime::Current().Destroy(command);
}

void TSequencer::CommandClosed(TSequencerCommand* command) {
    Forget(command);
    if (command->TSC_time == 0) NextCommand();
}

SceneObject* TSequencer::FindTarget(const std::string& name) const {
    if (name == "this") return &sceneObject();
    for (const auto& t : Targets)
        if (t && t->name() == name) return t.get();
    return Runtime::Current().Find(name);
}

void TSequencer::Update() {
    if (CurrentState != State::Play) return;
    std::erase_if(sequencerCommands, [](const Ref<TSequencerCommand>& c) { return !c; });
    if (!sequencerCommands.empty()) return;
    CurrentState = State::Stop;
    SendEnd();
}

void TSequencer::SendEnd() {
    sceneObject().SendMessage(m_EventEndName);
    if (SceneObject* target = m_EventTarget.get()) target->SendMessage(m_EventEndName);
}
