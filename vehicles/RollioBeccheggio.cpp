// The ship's rocking swings.
#include "vehicles/RollioBeccheggio.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {

// A value of 7 with a variation of 2 gives something between 5 and 9.
float Spread(float value, float variation) {
    return value + engine::Random::Global().Range(-variation, variation);
}

// One swing cycle: advances it and starts the next, to the other side, once it has run out.
void Advance(float dt, float& elapsed, float& T, float& A, float& angle, float& side, float time, float timeVar,
             float amplitude, float amplitudeVar) {
    elapsed += dt;
    if (elapsed < T) {
        angle = RollioBeccheggio::SwingAngle(elapsed, T, A);
        return;
    }
    // Time past the end of the swing is dropped. The angle is not recomputed on this step: it
    // keeps its last value, normally close to zero, so flipping the side causes little jump.
    elapsed = 0;
    T = Spread(time, timeVar);
    A = Spread(amplitude, amplitudeVar);
    side = -side;
}

}  // namespace

// A quarter sine out and the same curve back. With T = 10 and A = 10, 2.5 s gives u = 0.5 and
// 7.07°, 5 s gives the full 10°, and 7.5 s is back at 7.07°.
float RollioBeccheggio::SwingAngle(float elapsed, float T, float A) {
    const float half = T / 2;
    const float u = elapsed < half ? elapsed / half : (T - elapsed) / half;
    return std::sin(u * 90 * engine::kDeg2Rad) * A;
}

void RollioBeccheggio::Start() {
    currentRollTime = Spread(RollTime, RollTimeVariation);
    currentRollAngle = Spread(RollAngle, RollAngleVariation);
    currentBeccTime = Spread(BeccTime, BeccTimeVariation);
    currentBeccAngle = Spread(BeccAngle, BeccAngleVariation);
    elapsedRollTime = elapsedBeccTime = 0;
}

void RollioBeccheggio::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    Advance(dt, elapsedRollTime, currentRollTime, currentRollAngle, zAngle, zAngleMult, RollTime, RollTimeVariation,
            RollAngle, RollAngleVariation);
    Advance(dt, elapsedBeccTime, currentBeccTime, currentBeccAngle, xAngle, xAngleMult, BeccTime, BeccTimeVariation,
            BeccAngle, BeccAngleVariation);
    // Roll and pitch are set outright, while the yaw is read back each step so that steering by
    // other code survives.
    const float yaw = transform().eulerAngles().y;
    transform().SetEulerAngles(engine::Vec3(xAngle * xAngleMult, yaw, zAngle * zAngleMult));
}
