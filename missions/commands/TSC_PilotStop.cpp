// Freezing the scripted pilot.
#include "missions/commands/TSC_PilotStop.h"

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"

using engine::ParticleSystem;

// Stops the pilot, pauses the particle systems and closes in one call; a rig without a pilot still
// has its smoke paused.
void TSC_PilotStop::Play() {
    TSequencerCommand::Play();
    if (ScriptPilot* pilot = rig().GetComponent<ScriptPilot>()) pilot->Stop();
    for (ParticleSystem* p : rig().GetComponentsInChildren<ParticleSystem>(true)) p->Pause();
    Close();
}
