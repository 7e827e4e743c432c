// Steering the scripted pilot.
#include "missions/commands/TSC_PilotInput.h"

#include <optional>

#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "missions/ScriptPilot.h"

using namespace engine;

// Eases the pilot's three inputs toward TSC_position a little in each physics step. Start() finds
// the ScriptPilot on the rig, and Play() notes its rotation as the base for measuring the turn.
// With a limit, the degrees turned so far scale the goal down and finally close the line; without
// one, FixedUpdate() never closes it.
bool TSC_PilotInput::ReadParameters() {
    std::optional<float> limit;
    if (!ReadFloat("limit", limit)) return false;
    TSC_limit = limit.value_or(0);
    return true;
}

void TSC_PilotInput::Start() {
    scriptPilot.Reset(rig().GetComponent<ScriptPilot>());
    TSequencerCommand::Start();
}

void TSC_PilotInput::Play() {
    TSequencerCommand::Play();
    if (ScriptPilot* pilot = scriptPilot.get()) lastRotation = pilot->transform().rotation();
}

void TSC_PilotInput::FixedUpdate() {
    ScriptPilot* pilot = scriptPilot.get();
    if (!isPlaying || !pilot) return;
    float share = 1;
    if (TSC_limit != 0) {
        const Quat now = pilot->transform().rotation();
        const float turned = Angle(now, lastRotation);
        // Turning is added up in pieces of more than 1°. lastRotation moves only when a piece is
        // counted, so a slow turn gathers over several steps instead of being lost.
        if (turned > 1) {
            angleElapsed += turned;
            lastRotation = now;
        }
        // With a limit of 90° and 80° turned, 10 / 15 gives a share of 0.67; with 15° or more left
        // the share is 1.
        share = Clamp01(std::min(kFade, TSC_limit - angleElapsed) / kFade);
    }
    const float k = Time::fixedDeltaTime() * TSC_lerp;
    pilot->PitchInput += (TSC_position.x * share - pilot->PitchInput) * k;
    pilot->RollInput += (TSC_position.y * share - pilot->RollInput) * k;
    pilot->YawInput += (TSC_position.z * share - pilot->YawInput) * k;
    if (TSC_limit != 0 && TSC_limit - angleElapsed < kDone) Close();
}

void TSC_PilotInput::Close() {
    if (ScriptPilot* pilot = scriptPilot.get()) {
        pilot->PitchInput = 0;
        pilot->RollInput = 0;
    }
    TSequencerCommand::Close();
}

std::string TSC_PilotInput::GetCommandDescription() const {
    return Format(Culture::Invariant(), "Input to {0:0.00},{1:0.00},{2:0.00}", TSC_position.x, TSC_position.y,
                  TSC_position.z);
}
