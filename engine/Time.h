// The clock of the current runtime, for behaviours: scaled and real time, the step, the frame count.
#pragma once

#include "engine/Runtime.h"

namespace engine::Time {

inline float deltaTime() { return Runtime::Current().deltaTime(); }
inline float fixedDeltaTime() { return Runtime::Current().fixedDeltaTime(); }
inline float unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime(); }
inline double time() { return Runtime::Current().time(); }
inline double fixedTime() { return Runtime::Current().fixedTime(); }
inline double unscaledTime() { return Runtime::Current().unscaledTime(); }
inline double realtimeSinceStartup() { return Runtime::Current().unscaledTime(); }
inline double timeSinceLevelLoad() { return Runtime::Current().timeSinceLevelLoad(); }
inline float timeScale() { return Runtime::Current().timeScale(); }
inline void SetTimeScale(float s) { Runtime::Current().SetTimeScale(s); }
inline long frameCount() { return Runtime::Current().frameCount(); }

}  // namespace engine::Time
