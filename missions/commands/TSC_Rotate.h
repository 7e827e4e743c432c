// The "rotate" verb: the rig's local angles turn by "vectorvalue" degrees over "for:", its camera
// looking at the look-at point when there is one.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Rotate : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;
    engine::Vec3 startEulerAngles{0};

    void Play() override;
    void LateUpdate() override;

protected:
    bool ReadParameters() override { return ReadLookAt(TSC_lookattarget, TSC_lookatoffset); }
};
