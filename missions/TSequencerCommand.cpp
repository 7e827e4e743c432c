// The common part of every sequencer command and the verb factory.
#include "missions/TSequencerCommand.h"

#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "missions/TSC_Wait.h"
#include "missions/TSequencer.h"

using namespace engine;

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::string w;
    for (char c : line) {
        if (c == ' ') {
            if (!w.empty()) out.push_back(std::move(w));
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

float Number(const std::string& text, float def) {
    float v = def;
    NumberParse::TryParse(text, v);
    return v;
}

Vec3 Vector(const std::string& text) {
    Vec3 v(0);
    std::stringstream ss(text);
    std::string part;
    for (int i = 0; i < 3 && std::getline(ss, part, ','); ++i) v[i] = Number(part, 0);
    return v;
}

}  // namespace

std::string TSequencerCommand::Parameter(const std::string& line, const std::string& name) {
    std::string value;
    auto words = Words(line);
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() <= name.size() || w.compare(0, name.size(), name) != 0) continue;
        char sep = w[name.size()];
        if (sep != ':' && sep != '=') continue;
        std::string rest = w.substr(name.size() + 1);
        value = rest.substr(0, rest.find_first_of(":="));
    }
    return value;
}

TSequencerCommand* TSequencerCommand::Create(TSequencer& seq, const std::string& line) {
    auto words = Words(line);
    std::string verb = words.empty() ? std::string() : words[0];
    TSequencerCommand* cmd = nullptr;
    if (verb == "wait") cmd = &seq.sceneObject().AddComponent<TSC_Wait>();
    if (!cmd) {
        Log::Error("Sequencer: unknown command '" + verb + "' in line: " + line);
        return nullptr;
    }
    cmd->sequencer.Reset(&seq);
    cmd->commandVerb = line;
    cmd->ReadCommonParameters();
    return cmd;
}

void TSequencerCommand::ReadCommonParameters() {
    const std::string& line = commandVerb;
    std::string target = Parameter(line, "target");
    if (!target.empty() && sequencer) TSC_target.Reset(sequencer->FindTarget(target));
    TSC_offset = Vector(Parameter(line, "offset"));
    TSC_position = Vector(Parameter(line, "position"));
    TSC_vectorvalue = Vector(Parameter(line, "vectorvalue"));
    TSC_value = Number(Parameter(line, "value"), 0);
    TSC_valuefrom = Number(Parameter(line, "valuefrom"), 0);
    TSC_lerp = Number(Parameter(line, "lerp"), 20);
    TSC_for = Number(Parameter(line, "for"), -1);
    TSC_time = Number(Parameter(line, "time"), 0) + (sequencer ? sequencer->TimeOffset : 0);
}

void TSequencerCommand::Start() {
    AnswerMessage("Play", [this] { Play(); });
    if (TSC_time > 0)
        Invoke("Play", TSC_time);
    else
        Play();
}

void TSequencerCommand::Play() {
    isPlaying = true;
    startTime = Time::time();
}

void TSequencerCommand::Update() {
    // Only a duration written as "for:" closes the line by itself.
    if (isPlaying && TSC_for >= 0 && commandVerb.find("for:") != std::string::npos &&
        Time::time() - startTime >= TSC_for)
        Close();
}

void TSequencerCommand::Close() {
    isPlaying = false;
    if (TSequencer* seq = sequencer.get()) seq->CommandClosed(this);
    Runtime::Current().Destroy(this);
}
