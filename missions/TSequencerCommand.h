// One running line of a sequencer script: its common parameters, the start after its time, the
// self-closing after "for:", and the factory that turns a line into the command of its verb.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TSequencer;

class TSequencerCommand : public engine::Behaviour {
public:
    bool isPlaying = false;
    engine::Ref<TSequencer> sequencer;
    double startTime = 0;
    std::string commandVerb;  // the whole script line
    engine::Ref<engine::SceneObject> TSC_target;
    engine::Vec3 TSC_offset{0}, TSC_position{0}, TSC_vectorvalue{0};
    float TSC_value = 0, TSC_valuefrom = 0, TSC_lerp = 20;
    float TSC_for = -1;  // s; -1 when not given
    float TSC_time = 0;  // s, with the sequencer's TimeOffset

    // Makes the command of a line on the sequencer's object; null, with an error logged, for an
    // unknown verb.
    static TSequencerCommand* Create(TSequencer& sequencer, const std::string& line);
    // The value of parameter `name` in a line ("for:3" gives "3"), or empty when absent.
    static std::string Parameter(const std::string& line, const std::string& name);

    void Start() override;
    void Update() override;
    // Play begins: after TSC_time when it is above 0, else at once.
    virtual void Play();
    // The line ends: the sequencer forgets the command and the component goes.
    void Close();

private:
    void ReadCommonParameters();
};
