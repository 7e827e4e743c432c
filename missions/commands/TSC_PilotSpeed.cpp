// Working the scripted pilot's throttle toward a speed.
#include "missions/commands/TSC_PilotSpeed.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "missions/ScriptPilot.h"

using namespace engine;

// Compares the pilot's Velocita with TSC_value in each physics step and moves the throttle up or
// down at a fixed rate, leaving it alone within the tolerance. Reaching the speed does not close
// the line, so it goes on correcting.
void TSC_PilotSpeed::Start() {
    scriptPilot.Reset(rig().GetComponent<ScriptPilot>());
    TSequencerCommand::Start();
}

void TSC_PilotSpeed::Play() {
    RemoveOthersOfItsKind();
    if (LineHas("-remove")) {
        Close();
        return;
    }
    TSequencerCommand::Play();
}

void TSC_PilotSpeed::FixedUpdate() {
    ScriptPilot* pilot = scriptPilot.get();
    if (!isPlaying || !pilot || std::abs(pilot->Velocita - TSC_value) <= kTolerance) return;
    const float step = kThrottleRate * Time::fixedDeltaTime();
    // With steps of 0.02 s the throttle moves by 0.01, so idle to full takes 2 s.
    pilot->ThrottleInput = Clamp01(pilot->ThrottleInput + (pilot->Velocita < TSC_value ? step : -step));
}

std::string TSC_PilotSpeed::GetCommandDescription() const {
    return Format(Culture::Invariant(), "Speed to {0:0.00}", TSC_value);
}
