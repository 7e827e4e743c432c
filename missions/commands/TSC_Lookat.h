// The "lookat" verb: the rig camera keeps turning to the look-at point; a newer lookat takes over.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Lookat : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;

    void Play() override;
    void LateUpdate() override;

protected:
    bool ReadParameters() override;
};
