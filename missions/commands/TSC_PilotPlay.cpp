// Starting the scripted pilot.
#include "missions/commands/TSC_PilotPlay.h"

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"

using engine::ParticleSystem;

// Starts the ScriptPilot on the rig, if there is one, and closes without waiting for the flight.
void TSC_PilotPlay::Play() {
    TSequencerCommand::Play();
    if (ScriptPilot* pilot = rig().GetComponent<ScriptPilot>()) pilot->Play();
    Close();
}
