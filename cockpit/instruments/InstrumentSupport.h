// What the instruments share: the units they show, the vehicle and telemetry they read, and
// placing a needle or a strip whether it is a 2-D widget or a 3-D cockpit part.
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine
class Aircraft;
class Engine;
class StateManager;

namespace instruments {

inline float Feet(float metres) { return metres / 0.3048f; }
inline float Knots(float metresPerSecond) { return metresPerSecond / 0.514444f; }
inline float NauticalMiles(float metres) { return metres / 1852.0f; }
inline float FeetPerMinute(float metresPerSecond) { return metresPerSecond / 0.3048f * 60.0f; }
// Whole units with the fraction dropped toward zero.
inline long Truncated(float v) { return std::isfinite(v) ? static_cast<long>(v) : 0; }
// An angle of 0..360 as -180..180.
inline float Signed180(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

// A lateral deviation folded into -90..90: a reading from behind the aid mirrors to the front.
inline float FoldDeviation(float h) {
    if (h < -90) return h + 180;
    if (h > 90) return h - 180;
    return h;
}

// Eases a shown amount toward its target over about a second, snapping once within 0.01;
// false when it already stood there (nothing to redraw).
inline bool EaseToward(float& current, float target, float dt) {
    if (current == target) return false;
    current = engine::Lerp(current, target, dt);
    if (std::abs(current - target) < 0.01f) current = target;
    return true;
}

// The level's telemetry, or null outside a level scene.
StateManager* Telemetry();
// The player vehicle: the level's, else the free flight's (through the input hub), else null.
Aircraft* Vehicle();
// The player vehicle's engine of an instrument's index, or null.
Engine* EngineOf(int index);

// A widget's position and rotation are its own fields; anything else moves its transform.
void SetLocalPosition(engine::SceneObject& o, engine::Vec2 position);
engine::Vec2 LocalPosition(engine::SceneObject& o);
// Rotation about the screen axis (z), keeping a 3-D part's other two angles.
void SetLocalRotationZ(engine::SceneObject& o, float degrees);

// Shows or hides what draws on an object (its widgets or renderers), leaving its behaviours running.
void ShowGraphic(engine::SceneObject& o, bool on);

}  // namespace instruments
