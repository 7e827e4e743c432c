// The "set" verb: puts the rig at once by a target and offset, at a position, or ("onterrain")
// just above the ground under it, then turns it to the look-at point.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Set : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;
    uint32_t layermask = kGroundMask;

    static constexpr float kAboveGround = 4;  // m

    void Play() override;

protected:
    bool ReadParameters() override { return ReadLookAt(TSC_lookattarget, TSC_lookatoffset); }
};
