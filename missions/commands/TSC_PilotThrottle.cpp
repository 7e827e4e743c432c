// Running the scripted pilot's throttle over time.
#include "missions/commands/TSC_PilotThrottle.h"

#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "missions/ScriptPilot.h"

using namespace engine;

// Runs the throttle in a straight line from its value at Play() to TSC_value by getProgress():
// from 0.2 to 0.8 it stands at 0.5 halfway. Start() has to find the pilot before Play() can read
// the start value.
void TSC_PilotThrottle::Start() {
    scriptPilot.Reset(rig().GetComponent<ScriptPilot>());
    TSequencerCommand::Start();
}

void TSC_PilotThrottle::Play() {
    TSequencerCommand::Play();
    if (ScriptPilot* pilot = scriptPilot.get()) startValue = pilot->ThrottleInput;
}

void TSC_PilotThrottle::FixedUpdate() {
    if (ScriptPilot* pilot = scriptPilot.get(); pilot && isPlaying)
        pilot->ThrottleInput = startValue + (TSC_value - startValue) * getProgress();
}

void TSC_PilotThrottle::Close() {
    // Lands on the exact value even when the line closes between two physics steps.
    if (ScriptPilot* pilot = scriptPilot.get()) pilot->ThrottleInput = TSC_value;
    TSequencerCommand::Close();
}

std::string TSC_PilotThrottle::GetCommandDescription() const {
    return Format(Culture::Invariant(), "Thottle to {0:0.00}", TSC_value);
}
