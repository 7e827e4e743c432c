// The altimeter needle's sampling and turn.
#include "cockpit/instruments/AnalogicAlt.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// Sample stores the altitude in feet every half second, and Update eases currentAltitude toward it
// and turns the needle, which hides the steps between samples. 2,500 ft gives 90 degrees, or 900
// on the hundreds needle, two and a half turns. Without telemetry the last sample stands.
float AnalogicAlt::NeedleAngle(float feet, bool hundreds) { return feet / (hundreds ? 100.0f : 1000.0f) * 36.0f; }

// The sign is fixed here, so a later change to RotationInverted has no effect by itself.
void AnalogicAlt::Start() { rotationInversion = RotationInverted ? -1.0f : 1.0f; }

void AnalogicAlt::OnEnable() { StartCoroutine(Sample()); }

engine::Routine AnalogicAlt::Sample() {
    for (;;) {
        if (StateManager* s = instruments::Telemetry()) altitude = instruments::Feet(s->Altitude);
        co_await engine::WaitForSeconds(0.5);
    }
}

void AnalogicAlt::Update() {
    currentAltitude = engine::Lerp(currentAltitude, altitude, 2 * engine::Time::deltaTime());
    instruments::SetLocalRotationZ(sceneObject(), rotationInversion * NeedleAngle(currentAltitude, mode100));
}
