// Moving the rig along a line.
#include "missions/commands/TSC_Translate.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

// Puts the rig at the start position at once, then works out each frame's position from that start
// and the progress, so frame steps add up no error.
void TSC_Translate::Play() {
    rig().transform().SetLocalPosition(TSC_position);
    refCamera.Reset(RigCamera());
    if (!TSC_lookattarget) TSC_lookattarget = TSC_target;
    TSequencerCommand::Play();
}

void TSC_Translate::LateUpdate() {
    if (!isPlaying) return;
    rig().transform().SetLocalPosition(TSC_position + TSC_vectorvalue * getProgress());
    if (engine::Camera* cam = refCamera.get())
        TurnTo(cam->sceneObject().transform(), TSC_lookattarget.get(), TSC_lookatoffset);
}
