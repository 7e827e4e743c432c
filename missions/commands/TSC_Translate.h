// The "translate" verb: the rig's local position runs from "position" by "vectorvalue" over
// "for:", its camera looking at the look-at point when there is one.
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Translate : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;

    void Play() override;
    void LateUpdate() override;

protected:
    bool ReadParameters() override { return ReadLookAt(TSC_lookattarget, TSC_lookatoffset); }
};
