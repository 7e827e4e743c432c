// Handing the main camera back to the chase rig.
#include "missions/commands/TSC_CameraRelease.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

using namespace engine;

// The camera moves under the chase group before the blend time is looked at, so an immediate
// release reparents it too.
void TSC_CameraRelease::Play() {
    refCamera.Reset(RigCamera());
    Level* level = ActiveLevel();
    SceneObject* main = MainCamera();
    if (main && level && level->CameraGroup) main->transform().SetParent(&level->CameraGroup->transform(), true);
    if (TSC_for == -1) {
        Close();
        return;
    }
    // The blend starts from the rig's pose, not the camera's own, so a camera away from the rig
    // jumps there first.
    initialPosition = rig().transform().position();
    initialRoration = rig().transform().rotation();
    TSequencerCommand::Play();
}

void TSC_CameraRelease::Update() {
    Level* level = ActiveLevel();
    SceneObject* main = MainCamera();
    if (isPlaying && level && main && level->CameraGroup) {
        const float p = Clamp01(getProgress());
        // The group's pose is read again each frame, so the blend ends on a chase rig that keeps
        // moving.
        const Transform& group = level->CameraGroup->transform();
        main->transform().SetPosition(Lerp(initialPosition, group.position(), p));
        main->transform().SetRotation(Slerp(initialRoration, group.rotation(), p));
        if (Camera* cam = refCamera.get())
            cam->fieldOfView += (kChaseFieldOfView - cam->fieldOfView) * Clamp01(2 * Time::deltaTime());
    }
    SelfClose();
}

void TSC_CameraRelease::Close() {
    if (Level* level = ActiveLevel()) level->SetView(level->CameraView);
    TSequencerCommand::Close();
}
