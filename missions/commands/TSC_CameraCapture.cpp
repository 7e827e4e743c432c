// Taking the main camera onto the sequence's rig.
#include "missions/commands/TSC_CameraCapture.h"

#include "core/Level.h"
#include "core/Manager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

using namespace engine;

void TSC_CameraCapture::Play() {
    Level* level = ActiveLevel();
    if (LineHas("-remove")) {
        if (level) level->SetView(level->CameraView);
        // Nothing is left to do: held open, the line would keep the whole sequence running.
        Close();
        return;
    }
    SceneObject* main = MainCamera();
    if (main) {
        if (auto* cam = main->GetComponent<Camera>())
            if (Manager* manager = Manager::instance.get()) cam->cullingMask = manager->MainCameraFullMask;
        main->transform().SetParent(&rig().transform(), true);
    }
    // Without a blend time the camera snaps: Close puts it on the rig's pose, which works because
    // it has just become the rig's child.
    if (TSC_for == -1 || !LineHas("for:")) {
        Close();
        return;
    }
    if (main) {
        // The start of the blend is kept in world space, so later movement of the rig does not
        // shift it.
        initialPosition = main->transform().position();
        initialRoration = main->transform().rotation();
    }
    TSequencerCommand::Play();
}

// Blends from the fixed start to the rig's present pose, so it also arrives on a moving rig. With
// the rig 10 m away and progress 0.25, the camera stands 2.5 m along. Writing the world pose each
// step overrides what the camera inherits as the rig's child.
void TSC_CameraCapture::FixedUpdate() {
    if (!isPlaying) return;
    SceneObject* main = MainCamera();
    if (!main) return;
    const float p = getProgress();
    main->transform().SetPosition(Lerp(initialPosition, rig().transform().position(), p));
    main->transform().SetRotation(Slerp(initialRoration, rig().transform().rotation(), p));
}

void TSC_CameraCapture::Close() {
    // The camera is centred on the rig only while it is still the rig's child; one that has since
    // been moved to another parent keeps its pose.
    if (SceneObject* main = MainCamera(); main && !LineHas("-remove") && main->transform().parent() == &rig().transform()) {
        main->transform().SetLocalPosition(Vec3s::zero);
        main->transform().SetLocalRotation(kIdentity);
    }
    TSequencerCommand::Close();
}

std::string TSC_CameraCapture::GetCommandDescription() const {
    return LineHas("-remove") ? "Camera Remove" : "Camera Capture";
}
