// Animating the rig camera's field of view.
#include "missions/commands/TSC_Fov.h"

#include "engine/render/Camera.h"

// Play() finds the camera and sets the start value at once, Update() interpolates from there by
// getProgress(), and Close() writes the exact end value however the line comes to close.
void TSC_Fov::Play() {
    refCamera.Reset(RigCamera());
    if (engine::Camera* cam = refCamera.get()) cam->fieldOfView = TSC_valuefrom;
    TSequencerCommand::Play();
}

void TSC_Fov::Update() {
    if (engine::Camera* cam = refCamera.get(); cam && isPlaying)
        cam->fieldOfView = TSC_valuefrom + (TSC_value - TSC_valuefrom) * getProgress();
    SelfClose();
}

void TSC_Fov::Close() {
    if (engine::Camera* cam = refCamera.get()) cam->fieldOfView = TSC_value;
    TSequencerCommand::Close();
}
