// Switching the scripted aircraft's smoke trail.
#include "missions/commands/TSC_PilotSmoke.h"

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"

using engine::ParticleSystem;

// A one-shot switch for one particle system found under the rig; the line closes in the same call,
// whether or not there is one.
void TSC_PilotSmoke::Play() {
    TSequencerCommand::Play();
    if (ParticleSystem* p = rig().GetComponentInChildren<ParticleSystem>(true)) {
        if (TSC_value != 0)
            p->Play();
        else
            p->Stop();
    }
    Close();
}
