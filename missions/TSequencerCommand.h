// One running line of a sequencer script: its common parameters, the start after its time, the
// progress with easing, the self-closing after "for:", and the factory that turns a line into
// the command of its verb.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class Level;
class TSequencer;

enum class SequencerEasingType { Linear = 0, Quadratic = 1, SmoothStep = 2, SmootherStep = 3 };

class TSequencerCommand : public engine::Behaviour {
public:
    bool isPlaying = false;
    engine::Ref<TSequencer> sequencer;
    double startTime = 0;     // game time at play
    std::string commandVerb;  // the whole script line
    SequencerEasingType easing = SequencerEasingType::Linear;
    engine::Ref<engine::SceneObject> TSC_target;
    engine::Vec3 TSC_offset{0}, TSC_position{0}, TSC_vectorvalue{0};
    float TSC_value = 0, TSC_valuefrom = 0;
    float TSC_lerp = 20;  // rate, per second
    float TSC_for = -1;   // s; -1 when not given
    float TSC_time = 0;   // s, with the sequencer's TimeOffset

    static constexpr uint32_t kGroundMask = 40960;  // layers 13 and 15: terrain and sea floor

    // Makes the command of a line on the sequencer's object. An unknown verb, a number that does
    // not read or a vector of fewer than three numbers logs the reason and gives null, with no
    // component left behind.
    static TSequencerCommand* Create(TSequencer& sequencer, const std::string& commandVerb);

    // Script parsing. A parameter word is "name:value" or "name=value"; its value runs to the
    // next ':' or '=' or the end of the word.
    static bool isParamName(const std::string& param, const std::string& paramName);
    static std::string getParameterString(const std::string& parameter);
    // Numbers are read with '.' as the decimal point; nullopt when the text is not a number.
    static std::optional<float> getParameterFloat(const std::string& parameter);
    static std::optional<engine::Vec3> getVector3(const std::string& value);
    static std::optional<engine::Vec3> getParameterVector3(const std::string& parameter);
    static std::optional<engine::Vec3> getVector2(const std::string& value);
    static std::optional<engine::Vec3> getParameterVector2(const std::string& parameter);
    // The words of a line: split at spaces, empty words dropped.
    static std::vector<std::string> Words(const std::string& line);
    // The object a script names: one of the sequencer's Targets, else the scene's object.
    static engine::SceneObject* getTarget(const TSequencer* sequencer, const std::string& name);
    engine::SceneObject* getTarget(const std::string& name) const;

    // 0 before play, 1 without a duration, else the eased share of the duration gone by.
    float getProgress() const;
    static float Ease(SequencerEasingType easing, float t);

    void Start() override;
    void Update() override;
    // Play begins: the base notes the time; each verb adds its own work.
    virtual void Play();
    // The line ends: the verb's close work, then out of the alive list and, for a line of time 0,
    // the next untimed line.
    virtual void Close();
    virtual std::string GetCommandDescription() const { return {}; }

protected:
    // The verb's own parameters, read when the line is made; false when one does not read.
    virtual bool ReadParameters() { return true; }
    // A number or vector parameter of the line, when written; false when written but unreadable.
    bool ReadFloat(const std::string& name, std::optional<float>& out) const;
    bool ReadVector(const std::string& name, std::optional<engine::Vec3>& out) const;
    // The last value of a parameter in the line, when written.
    std::optional<std::string> ParameterText(const std::string& name) const;
    bool LineHas(const char* text) const { return commandVerb.find(text) != std::string::npos; }
    // Rule of the base per-frame update: a line with "for:" closes once its duration is over.
    void SelfClose();
    // Ends every other playing command of this verb on the rig, without its close work.
    void RemoveOthersOfItsKind();

    engine::SceneObject& rig() const;
    // The first camera on the rig or below it.
    engine::Camera* RigCamera() const;
    static Level* ActiveLevel();
    static engine::SceneObject* MainCamera();
    // The ground under a point: a ray straight down from 10000 m, 15000 m long, on the ground layers.
    static bool GroundTest(float x, float z, float& height);
    // Reads "lookattarget" (an object) and "lookatoffset" (a vector) when written.
    bool ReadLookAt(engine::Ref<engine::SceneObject>& lookTarget, engine::Vec3& lookOffset) const;
    // Turns a transform to the look-at point, when there is a look-at object.
    static void TurnTo(engine::Transform& t, engine::SceneObject* lookTarget, const engine::Vec3& lookOffset);
    // The point a look-at object and offset name: the offset in the object's own axes and scale.
    static engine::Vec3 LookAtPoint(engine::SceneObject& object, const engine::Vec3& offset);

private:
    bool ReadCommonParameters();
};
