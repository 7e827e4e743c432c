// The "follow" verb: the rig eases toward a point held in the target's axes each frame, its
// camera looking at the look-at point; a newer follow takes over.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Follow : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;  // the target when not written

    void Play() override;
    void LateUpdate() override;

protected:
    bool ReadParameters() override;
};
