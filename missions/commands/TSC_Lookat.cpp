// Keeping the rig camera on a point.
#include "missions/commands/TSC_Lookat.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

// Each late update turns the rig's camera, not the rig itself, toward the look-at object plus its
// offset. Play() falls back to the command's target when none is written and closes at once
// without either.
bool TSC_Lookat::ReadParameters() { return ReadLookAt(TSC_lookattarget, TSC_lookatoffset); }

void TSC_Lookat::Play() {
    RemoveOthersOfItsKind();
    refCamera.Reset(RigCamera());
    if (!TSC_lookattarget) TSC_lookattarget = TSC_target;
    if (!TSC_lookattarget) {
        Close();
        return;
    }
    TSequencerCommand::Play();
}

void TSC_Lookat::LateUpdate() {
    if (!isPlaying) return;
    if (engine::Camera* cam = refCamera.get())
        TurnTo(cam->sceneObject().transform(), TSC_lookattarget.get(), TSC_lookatoffset);
}
