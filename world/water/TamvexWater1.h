// The simple sea: the detailed sea's scrolling wave maps with slower constants, no reflection.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "world/water/WaterInputs.h"

class TamvexWater1 : public engine::Behaviour {
public:
    ~TamvexWater1() override;

    engine::MaterialPtr mat;
    engine::Vec4 waveSpeed{0};
    float waveScale = 0;
    engine::Vec3 lastPosition{0};
    engine::Vec4 offset4{0};  // wrapped into [0, 1) as it accumulates

    void Start() override;
    void FixedUpdate() override;

private:
    water::WaveScroll scroll_;
    int shiftToken_ = 0;
};
