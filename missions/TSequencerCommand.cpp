// The common part of every sequencer command: parameters, progress, closing, and the verb factory.
#include "missions/TSequencerCommand.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "core/Level.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "missions/TSequencer.h"
#include "missions/commands/TSC_CameraCapture.h"
#include "missions/commands/TSC_CameraRelease.h"
#include "missions/commands/TSC_ChangeReplayCamera.h"
#include "missions/commands/TSC_Follow.h"
#include "missions/commands/TSC_Fov.h"
#include "missions/commands/TSC_Lookat.h"
#include "missions/commands/TSC_Orbit.h"
#include "missions/commands/TSC_PilotInput.h"
#include "missions/commands/TSC_PilotPlay.h"
#include "missions/commands/TSC_PilotSmoke.h"
#include "missions/commands/TSC_PilotSpeed.h"
#include "missions/commands/TSC_PilotStop.h"
#include "missions/commands/TSC_PilotThrottle.h"
#include "missions/commands/TSC_Rotate.h"
#include "missions/commands/TSC_Set.h"
#include "missions/commands/TSC_Translate.h"
#include "missions/commands/TSC_Wait.h"

using namespace engine;

namespace {

using Maker = std::function<TSequencerCommand&(SceneObject&)>;

// Turns one script line into a component on the sequencer's object and carries it to its end.
// Create picks the class by the line's first word, then has the common and the verb's own
// parameters read before anything plays. Start plays the line at once or after TSC_time, and
// Update watches the written duration. Close takes the command out of the sequencer and, for a
// line of time 0, asks it for the next one. The helpers at the end serve the verb classes, which
// work on the same shared object, the rig.
template <class T>
Maker Make() {
    return [](SceneObject& o) -> TSequencerCommand& { return o.AddComponent<T>(); };
}

const std::unordered_map<std::string, Maker>& Verbs() {
    // Filled at the first call and kept from then on. Keys match exactly, so a script must write
    // its verbs in lower case.
    static const std::unordered_map<std::string, Maker> verbs = {
        {"cameracapture", Make<TSC_CameraCapture>()},
        {"camerarelease", Make<TSC_CameraRelease>()},
        {"changereplaycamera", Make<TSC_ChangeReplayCamera>()},
        {"follow", Make<TSC_Follow>()},
        {"fov", Make<TSC_Fov>()},
        {"lookat", Make<TSC_Lookat>()},
        {"orbit", Make<TSC_Orbit>()},
        {"pilot_input", Make<TSC_PilotInput>()},
        {"pilot_play", Make<TSC_PilotPlay>()},
        {"pilot_smoke", Make<TSC_PilotSmoke>()},
        {"pilot_speed", Make<TSC_PilotSpeed>()},
        {"pilot_stop", Make<TSC_PilotStop>()},
        {"pilot_throttle", Make<TSC_PilotThrottle>()},
        {"rotate", Make<TSC_Rotate>()},
        {"set", Make<TSC_Set>()},
        {"translate", Make<TSC_Translate>()},
        {"wait", Make<TSC_Wait>()},
    };
    return verbs;
}

// Text made only of blanks gives an empty string.
std::string Trimmed(const std::string& w) {
    const char* blanks = " \t\r\n";
    const size_t a = w.find_first_not_of(blanks);
    if (a == std::string::npos) return {};
    return w.substr(a, w.find_last_not_of(blanks) - a + 1);
}

}  // namespace

// ---- Parsing ----

std::vector<std::string> TSequencerCommand::Words(const std::string& line) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < line.size()) {
        const size_t blank = line.find(' ', at);
        const size_t end = blank == std::string::npos ? line.size() : blank;
        // Two spaces in a row give end == at, which is how empty words drop out. Only spaces
        // split, so a tab stays inside its word.
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The separator must follow the name directly: "valuefrom:3" does not match "value", because the
// character after those five letters is 'f'. The size test comes first so that this character
// exists.
bool TSequencerCommand::isParamName(const std::string& param, const std::string& paramName) {
    return param.size() > paramName.size() && param.compare(0, paramName.size(), paramName) == 0 &&
           (param[paramName.size()] == ':' || param[paramName.size()] == '=');
}

std::string TSequencerCommand::getParameterString(const std::string& parameter) {
    const size_t from = parameter.find_first_of(":=");
    if (from == std::string::npos) return {};
    const size_t to = parameter.find_first_of(":=", from + 1);
    // For "for:" the value starts at the end of the word, which gives an empty string. For "a:b=c"
    // it is "b".
    return parameter.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

std::optional<float> TSequencerCommand::getParameterFloat(const std::string& parameter) {
    return NumberParse::ParseFloat(getParameterString(parameter));
}

namespace {

std::optional<Vec3> Numbers(const std::string& value, int count) {
    Vec3 v(0);
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // Too few numbers end here: "1,2" read for three leaves at = 4 after the second number,
        // past the size of 3. Numbers beyond count are ignored, and with a count of 2 the third
        // component stays 0.
        if (at > value.size()) return std::nullopt;
        const size_t comma = value.find(',', at);
        const size_t end = comma == std::string::npos ? value.size() : comma;
        auto n = NumberParse::ParseFloat(std::string_view(value).substr(at, end - at));
        if (!n) return std::nullopt;
        v[i] = *n;
        at = end + 1;
    }
    return v;
}

}  // namespace

std::optional<Vec3> TSequencerCommand::getVector3(const std::string& value) { return Numbers(value, 3); }
std::optional<Vec3> TSequencerCommand::getParameterVector3(const std::string& parameter) {
    return getVector3(getParameterString(parameter));
}
std::optional<Vec3> TSequencerCommand::getVector2(const std::string& value) { return Numbers(value, 2); }
std::optional<Vec3> TSequencerCommand::getParameterVector2(const std::string& parameter) {
    return getVector2(getParameterString(parameter));
}

SceneObject* TSequencerCommand::getTarget(const TSequencer* seq, const std::string& name) {
    if (seq)
        for (const auto& t : seq->Targets)
            if (t && t->name() == name) return t.get();
    // Reached only when no entry of Targets has the name, so Targets win over scene objects of the
    // same name.
    return name.empty() ? nullptr : Runtime::Current().Find(name);
}

SceneObject* TSequencerCommand::getTarget(const std::string& name) const {
    // "this" is tested before the lookup, so an object with that name cannot be reached from a
    // script line.
    if (name == "this") return &rig();
    return getTarget(sequencer.get(), name);
}

std::optional<std::string> TSequencerCommand::ParameterText(const std::string& name) const {
    std::optional<std::string> value;
    const auto words = Words(commandVerb);
    // Starts at 1 to pass over the verb. Later words overwrite earlier ones, so "value:40
    // value:50" gives "50".
    for (size_t i = 1; i < words.size(); ++i)
        if (isParamName(words[i], name)) value = getParameterString(words[i]);
    return value;
}

bool TSequencerCommand::ReadFloat(const std::string& name, std::optional<float>& out) const {
    const auto text = ParameterText(name);
    // A parameter that is not written counts as success and leaves out empty; the caller then
    // keeps its default.
    if (!text) return true;
    out = NumberParse::ParseFloat(*text);
    if (!out) Log::Error("Sequencer: parameter '" + name + "' is not a number in line: " + commandVerb);
    return out.has_value();
}

bool TSequencerCommand::ReadVector(const std::string& name, std::optional<Vec3>& out) const {
    const auto text = ParameterText(name);
    if (!text) return true;
    out = getVector3(*text);
    if (!out) Log::Error("Sequencer: parameter '" + name + "' is not three numbers in line: " + commandVerb);
    return out.has_value();
}

// ---- The factory ----

TSequencerCommand* TSequencerCommand::Create(TSequencer& seq, const std::string& line) {
    const auto words = Words(line);
    // A line without words gives an empty verb, which is not in the table and so is logged and
    // skipped like an unknown one.
    const std::string verb = words.empty() ? std::string() : words[0];
    const auto found = Verbs().find(verb);
    if (found == Verbs().end()) {
        Log::Error("Sequencer: Command '" + verb + "' unknowed, line skipped: " + line);
        return nullptr;
    }
    TSequencerCommand& cmd = found->second(seq.sceneObject());
    // The sequencer and the line have to be set before the parameters are read: target names are
    // looked up through the one, and words are taken from the other.
    cmd.sequencer.Reset(&seq);
    cmd.commandVerb = line;
    // The common parameters come first, so a verb's ReadParameters can already use them.
    if (!cmd.ReadCommonParameters() || !cmd.ReadParameters()) {
        // A line that half reads is not played at all.
        cmd.SetEnabled(false);
        Runtime::Current().Destroy(&cmd);
        return nullptr;
    }
    return &cmd;
}

bool TSequencerCommand::ReadCommonParameters() {
    // A name that finds nothing leaves the target empty but does not fail the line.
    if (auto target = ParameterText("target")) TSC_target.Reset(getTarget(*target));
    // Numbers are gathered in locals first, so one unreadable value returns before any of these
    // fields has changed.
    std::optional<Vec3> offset, position, vectorvalue;
    std::optional<float> valuefrom, value, lerp, duration, time;
    if (!ReadVector("offset", offset) || !ReadVector("position", position) ||
        !ReadVector("vectorvalue", vectorvalue) || !ReadFloat("valuefrom", valuefrom) || !ReadFloat("value", value) ||
        !ReadFloat("lerp", lerp) || !ReadFloat("for", duration) || !ReadFloat("time", time))
        return false;
    // Each field keeps its present value when the line does not write the parameter.
    TSC_offset = offset.value_or(TSC_offset);
    TSC_position = position.value_or(TSC_position);
    TSC_vectorvalue = vectorvalue.value_or(TSC_vectorvalue);
    TSC_valuefrom = valuefrom.value_or(TSC_valuefrom);
    TSC_value = value.value_or(TSC_value);
    TSC_lerp = lerp.value_or(TSC_lerp);
    TSC_for = duration.value_or(TSC_for);
    // TimeOffset shifts only the lines that write a time.
    if (time) TSC_time = *time + (sequencer ? sequencer->TimeOffset : 0);
    for (const std::string& w : Words(commandVerb)) {
        // Trimmed because words are split at spaces only and may still carry a tab. If several
        // easing words are written, the last one counts.
        const std::string word = Trimmed(w);
        if (word == "quadratic") easing = SequencerEasingType::Quadratic;
        if (word == "smoothstep") easing = SequencerEasingType::SmoothStep;
        if (word == "smootherstep") easing = SequencerEasingType::SmootherStep;
    }
    return true;
}

// ---- Running ----

void TSequencerCommand::Start() {
    // Registered before the delayed call, which asks for "Play" by name. The lambda calls the
    // virtual method, so the verb's own Play runs in both cases.
    AnswerMessage("Play", [this] { Play(); });
    if (TSC_time > 0)
        Invoke("Play", TSC_time);
    else
        Play();
}

// An override has to call this one: without isPlaying the progress stays 0 and the line never
// closes by itself.
void TSequencerCommand::Play() {
    isPlaying = true;
    startTime = Time::time();
}

// Expects t in 0 to 1, and every curve keeps both ends. At t = 0.25 Quadratic gives 0.0625,
// SmoothStep about 0.156 and SmootherStep about 0.104.
float TSequencerCommand::Ease(SequencerEasingType e, float t) {
    switch (e) {
        case SequencerEasingType::Quadratic: return t * t;
        case SequencerEasingType::SmoothStep: return t * t * (3 - 2 * t);
        case SequencerEasingType::SmootherStep: return t * t * t * (t * (6 * t - 15) + 10);
        case SequencerEasingType::Linear: break;
    }
    return t;
}

float TSequencerCommand::getProgress() const {
    if (!isPlaying) return 0;
    // Covers the unset -1 and also 0, which would otherwise be a division by zero.
    if (TSC_for <= 0) return 1;
    // With a duration of 4 s, started at 10 s and asked at 11 s, the share is 0.25 before easing.
    return Ease(easing, Clamp01(static_cast<float>((Time::time() - startTime) / TSC_for)));
}

// A verb with its own Update keeps the automatic end only if it calls SelfClose or this method.
void TSequencerCommand::Update() { SelfClose(); }

void TSequencerCommand::SelfClose() {
    // Only a duration written as "for:" closes the line by itself.
    if (!isPlaying || !LineHas("for:") || TSC_for < 0) return;
    // Tests the plain share of time, not the eased one. A duration of 0 passes this test and
    // closes at the first update after play.
    if (TSC_for > 0 && Clamp01(static_cast<float>((Time::time() - startTime) / TSC_for)) < 1) return;
    isPlaying = false;
    Close();
}

void TSequencerCommand::Close() {
    isPlaying = false;
    TSequencer* seq = sequencer.get();
    if (seq) seq->RemoveCommand(this);
    else Runtime::Current().Destroy(this);
    // Comes after the removal because RemoveCommand does not move the queue on. Lines with another
    // time run side by side and must not start an untimed line.
    if (seq && TSC_time == 0) seq->NextCommand();
}

void TSequencerCommand::RemoveOthersOfItsKind() {
    TSequencer* seq = sequencer.get();
    if (!seq) return;
    // Compares the exact class and skips commands still waiting for their time. RemoveCommand is
    // used instead of Close, so ending them starts no untimed line.
    for (TSequencerCommand* other : rig().GetComponents<TSequencerCommand>())
        if (other != this && other->isPlaying && typeid(*other) == typeid(*this)) seq->RemoveCommand(other);
}

// ---- Shared helpers of the verbs ----

SceneObject& TSequencerCommand::rig() const { return sceneObject(); }

Camera* TSequencerCommand::RigCamera() const { return rig().GetComponentInChildren<Camera>(true); }

Level* TSequencerCommand::ActiveLevel() { return Level::ActiveLevel.get(); }

SceneObject* TSequencerCommand::MainCamera() {
    Level* level = ActiveLevel();
    return level ? level->MainCamera.get() : nullptr;
}

// The ray ends at a height of -5000, so ground below that is not found. On false, height is left
// untouched.
bool TSequencerCommand::GroundTest(float x, float z, float& height) {
    RaycastHit hit;
    if (!Physics::Raycast(Vec3(x, 10000, z), -Vec3s::up, hit, 15000, kGroundMask)) return false;
    height = hit.point.y;
    return true;
}

Vec3 TSequencerCommand::LookAtPoint(SceneObject& object, const Vec3& offset) {
    return object.transform().TransformPoint(offset);
}

bool TSequencerCommand::ReadLookAt(Ref<SceneObject>& lookTarget, Vec3& lookOffset) const {
    // A written name that finds nothing clears the look-at object, while an unwritten one keeps
    // it. This has already happened when a bad offset returns false.
    if (auto name = ParameterText("lookattarget")) lookTarget.Reset(getTarget(*name));
    std::optional<Vec3> offset;
    if (!ReadVector("lookatoffset", offset)) return false;
    lookOffset = offset.value_or(lookOffset);
    return true;
}

void TSequencerCommand::TurnTo(Transform& t, SceneObject* lookTarget, const Vec3& lookOffset) {
    if (lookTarget) t.LookAt(LookAtPoint(*lookTarget, lookOffset));
}
