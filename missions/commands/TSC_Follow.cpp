// Following a target with the rig.
#include "missions/commands/TSC_Follow.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

using namespace engine;

bool TSC_Follow::ReadParameters() {
    // The followed target is put in first, as the value ReadLookAt starts from; assigning it
    // afterwards would overwrite what was read.
    TSC_lookattarget = TSC_target;
    return ReadLookAt(TSC_lookattarget, TSC_lookatoffset);
}

void TSC_Follow::Play() {
    RemoveOthersOfItsKind();
    if (!TSC_target) {
        Close();
        return;
    }
    refCamera.Reset(RigCamera());
    TSequencerCommand::Play();
}

void TSC_Follow::LateUpdate() {
    SceneObject* target = TSC_target.get();
    if (!isPlaying || !target) return;
    Transform& t = rig().transform();
    // The offset is in the target's own frame, so the goal swings round as the target turns.
    const Vec3 goal = target->transform().TransformPoint(TSC_offset);
    // With TSC_lerp 5 and a 0.02 s frame the rig covers a tenth of the gap. The clamp stops it at
    // the goal on a long frame.
    t.SetPosition(t.position() + (goal - t.position()) * Clamp01(Time::deltaTime() * TSC_lerp));
    // The camera is turned after the rig has moved, so it aims from the new position.
    if (Camera* cam = refCamera ? refCamera.get() : RigCamera())
        TurnTo(cam->sceneObject().transform(), TSC_lookattarget.get(), TSC_lookatoffset);
}
