// Turning the rig.
#include "missions/commands/TSC_Rotate.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

// Adds the turn to the angles noted at Play(), not to the current ones, so no error builds up
// between frames. The camera is aimed after the rig has turned.
void TSC_Rotate::Play() {
    refCamera.Reset(RigCamera());
    if (!TSC_lookattarget) TSC_lookattarget = TSC_target;
    startEulerAngles = rig().transform().localEulerAngles();
    TSequencerCommand::Play();
}

void TSC_Rotate::LateUpdate() {
    if (!isPlaying) return;
    rig().transform().SetLocalEulerAngles(startEulerAngles + TSC_vectorvalue * getProgress());
    if (engine::Camera* cam = refCamera.get())
        TurnTo(cam->sceneObject().transform(), TSC_lookattarget.get(), TSC_lookatoffset);
}
