// An animation player: clips of keyed local poses on named descendants, played or sampled by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

enum class AnimationProperty { LocalPosition, LocalEuler, LocalScale };
enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time;
    Vec3 value;
};

// One animated property of one object, found by its path below the player ("" is the player's own object).
struct AnimationCurve {
    std::string path;
    AnimationProperty property = AnimationProperty::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time
    Vec3 Evaluate(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;
};

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 1;
    int layer = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Once;
    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float n) { time = n * length(); }
};

class Animation : public Behaviour {
public:
    bool playAutomatically = false;
    std::string defaultClip;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    bool HasClip(const std::string& name) const { return states_.count(name) != 0; }

    // Plays the clip, stopping the others of its layer; false when there is no such clip.
    bool Play(const std::string& name);
    void Stop(const std::string& name);
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Applies every enabled state at its current time, without advancing.
    void Sample();
    // Applies one clip at one time, whether it plays or not.
    void SampleAt(const std::string& name, float time);

    void Start() override;
    void Update() override;

private:
    void Apply(const AnimationState& s);
    std::map<std::string, AnimationState> states_;
};

}  // namespace engine
