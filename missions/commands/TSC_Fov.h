// The "fov" verb: the rig camera's field of view runs from "valuefrom" to "value" over "for:".
#pragma once

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Fov : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;

    void Play() override;
    void Update() override;
    void Close() override;
};
