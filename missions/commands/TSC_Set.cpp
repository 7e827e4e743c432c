// Placing the rig at once.
#include "missions/commands/TSC_Set.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

using namespace engine;

// Places the rig, aims it and closes, all within Play(). With "onterrain" the x and z stay and
// targets are ignored; otherwise a target wins over TSC_position. Aiming comes last, as the
// direction depends on where the rig stands.
void TSC_Set::Play() {
    TSequencerCommand::Play();
    Transform& t = rig().transform();
    if (LineHas("onterrain")) {
        // Over no ground at all the rig still ends just above the sea's zero.
        float ground = 0;
        GroundTest(t.position().x, t.position().z, ground);
        t.SetPosition(Vec3(t.position().x, ground + kAboveGround, t.position().z));
    } else {
        if (!TSC_lookattarget) TSC_lookattarget = TSC_target;
        if (SceneObject* target = TSC_target.get()) {
            SceneObject* look = TSC_lookattarget ? TSC_lookattarget.get() : target;
            // The offset follows the look-at object's rotation but is added to the target's
            // position.
            t.SetPosition(target->transform().position() + look->transform().rotation() * TSC_offset);
        } else {
            t.SetPosition(TSC_position);
        }
        if (SceneObject* look = TSC_lookattarget.get()) {
            refCamera.Reset(RigCamera());
            Camera* cam = refCamera.get();
            // Without a camera the rig itself is turned.
            TurnTo(cam ? cam->sceneObject().transform() : t, look, TSC_lookatoffset);
        }
    }
    Close();
}
