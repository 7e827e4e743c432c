// The animation player.
#include "engine/Animation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

Vec3 AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return Vec3(0);
    // Outside the keyed range the end values hold, which also covers a curve with a single key.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            // The loop stops at the first key not before t, so the keys must be sorted. With keys
            // at 1 and 3, t = 1.5 gives u = 0.25.
            float u = span > 0 ? (t - a.time) / span : 1;
            return a.value + (b.value - a.value) * u;
        }
    return keys.back().value;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    AnimationState s;
    s.name = clip->name;
    s.wrapMode = clip->wrapMode;
    s.clip = std::move(clip);
    // A clip with a name already in use replaces that state, resetting its time, speed, layer and
    // enabled flag.
    states_[s.name] = s;
}

AnimationState* Animation::GetState(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("no animation clip \"" + name + "\" on " + sceneObject().name());
        return false;
    }
    // States on other layers keep running.
    for (auto& [n, other] : states_)
        if (&other != s && other.layer == s->layer) other.enabled = false;
    // The time is left as it stands, so Play resumes where the state was; Stop is what rewinds it.
    s->enabled = true;
    return true;
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Stop() {
    for (auto& [n, s] : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    auto it = states_.find(name);
    return it != states_.end() && it->second.enabled;
}

bool Animation::isPlaying() const {
    for (auto& [n, s] : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Apply(const AnimationState& s) {
    if (!s.clip) return;
    float len = s.length();
    float t = s.time;
    // With a length of 0 the fmod calls would give NaN, so the time is used as it is.
    if (len > 0) {
        switch (s.wrapMode) {
            // fmod keeps the sign of its input, so len is added and the remainder taken again: for
            // len 2, t = -0.5 becomes 1.5.
            case WrapMode::Loop: t = std::fmod(std::fmod(t, len) + len, len); break;
            case WrapMode::PingPong: {
                // The same folding over a there-and-back period of 2 * len: for len 2, t = 3 lies
                // on the way back and becomes 1.
                float r = std::fmod(std::fmod(t, 2 * len) + 2 * len, 2 * len);
                t = r > len ? 2 * len - r : r;
                break;
            }
            default: t = Clamp(t, 0.0f, len); break;
        }
    }
    for (const AnimationCurve& c : s.clip->curves) {
        SceneObject* target = c.path.empty() ? &sceneObject() : sceneObject().FindPath(c.path);
        // A curve whose object is not found is skipped, and the clip's other curves still apply.
        if (!target) continue;
        Vec3 v = c.Evaluate(t);
        Transform& tr = target->transform();
        switch (c.property) {
            case AnimationProperty::LocalPosition: tr.SetLocalPosition(v); break;
            case AnimationProperty::LocalEuler: tr.SetLocalEulerAngles(v); break;
            case AnimationProperty::LocalScale: tr.SetLocalScale(v); break;
        }
    }
}

void Animation::Sample() {
    // States are applied in name order without blending, so the last one to write a property wins.
    for (auto& [n, s] : states_)
        if (s.enabled) Apply(s);
}

void Animation::SampleAt(const std::string& name, float time) {
    if (AnimationState* s = GetState(name)) {
        // Working on a copy leaves the real state's time and playback alone.
        AnimationState copy = *s;
        copy.time = time;
        Apply(copy);
    }
}

void Animation::Start() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void Animation::Update() {
    float dt = Time::deltaTime();
    for (auto& [n, s] : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        // Applied before the end test, so a Once clip that overshoots still shows its final pose,
        // clamped inside Apply.
        Apply(s);
        // A negative speed plays towards 0 and ends there.
        bool pastEnd = s.speed >= 0 ? s.time >= s.length() : s.time <= 0;
        // Only Once switches itself off; ClampForever stays enabled and goes on writing its end
        // pose each update.
        if (s.wrapMode == WrapMode::Once && pastEnd) {
            s.enabled = false;
            s.time = Clamp(s.time, 0.0f, s.length());
        }
    }
}

}  // namespace engine
