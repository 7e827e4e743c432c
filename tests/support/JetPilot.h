// A scripted jet pilot on the input hub: wings level, the stick holding a height (or a climb
// rate) and the throttle a speed, one frame at a time.
#pragma once

#include "cockpit/InputManager.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "vehicles/Aircraft.h"

class JetPilot {
public:
    static float Signed180(float a) { return a > 180 ? a - 360 : a; }

    // One step, dt seconds after the last one; `bankWanted` in degrees, right wing down positive.
    void Step(Aircraft& a, float dt, float height, float speed, float climbBias = 0, float gain = 0.02f,
              float bankWanted = 0) {
        const float bank = -Signed180(a.transform().eulerAngles().z);
        const float bankRate = (bank - lastBank_) / dt;
        lastBank_ = bank;
        const float pitchUp = -Signed180(a.transform().eulerAngles().x);
        const float pitchRate = (pitchUp - lastPitch_) / dt;
        lastPitch_ = pitchUp;
        const float y = a.transform().position().y;
        const float climbWanted = climbBias + engine::Clamp(0.25f * (height - y), -10.0f, 10.0f);
        // Stick forward (+1) is nose down: push when climbing faster than wanted, and against a
        // nose that is rising, which damps the long swings of height.
        engine::Input::SetAxis("Horizontal", engine::Clamp(-0.04f * (bank - bankWanted) - 0.02f * bankRate, -1.0f, 1.0f));
        engine::Input::SetAxis("Vertical", engine::Clamp(gain * (a.Velocity.y - climbWanted) + 0.1f * pitchRate, -1.0f, 1.0f));
        if (InputManager* hub = InputManager::ActiveInputManager.get())
            hub->setPotenza(engine::Clamp(0.5f + 0.05f * (speed - a.Velocita), 0.0f, 1.0f));
    }

private:
    float lastBank_ = 0, lastPitch_ = 0;
};
