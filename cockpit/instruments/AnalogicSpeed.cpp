// The airspeed needle's scale.
#include "cockpit/instruments/AnalogicSpeed.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// Maps knots to dial degrees in straight pieces that meet at 90 degrees for 180 kt and 180 degrees
// for 500 kt, ending at 315 for 1,400 kt. Sample reads the speed twice a second, and Update passes
// the eased value through this scale. A changed slope needs the later offsets changed too, or the
// needle jumps.
float AnalogicSpeed::NeedleAngle(float s) {
    if (s <= 20) return 0;
    if (s <= 180) return (s - 20) * 0.5625f;
    if (s <= 500) return 90 + (s - 180) * 0.28125f;
    if (s <= 1400) return 180 + (s - 500) * 0.15f;
    return -35;  // off the dial: the needle rests on its stop
}

void AnalogicSpeed::Start() { rotationInversion = RotationInverted ? -1.0f : 1.0f; }

void AnalogicSpeed::OnEnable() { StartCoroutine(Sample()); }

engine::Routine AnalogicSpeed::Sample() {
    for (;;) {
        // Without telemetry the last speed stands, so the needle does not fall to zero.
        if (StateManager* s = instruments::Telemetry()) speed = instruments::Knots(s->Speed);
        co_await engine::WaitForSeconds(0.5);
    }
}

void AnalogicSpeed::Update() {
    currentSpeed = engine::Lerp(currentSpeed, speed, 2 * engine::Time::deltaTime());
    instruments::SetLocalRotationZ(sceneObject(), rotationInversion * NeedleAngle(currentSpeed));
}
