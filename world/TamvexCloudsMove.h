// Scrolls the cloud layer's picture with the vehicle's motion, so the clouds drift past as it
// flies, and keeps the layer over the vehicle at the cloud base.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

class TamvexCloudsMove : public engine::Behaviour {
public:
    engine::MaterialPtr mat;  // the layer's shared material, taken at the first frame when unset
    engine::Vec4 waveSpeed{4, 2, -4, 3};  // kept for the layer's look settings; the motion ignores it
    float waveScale = 1;
    engine::Vec3 lastPosition{0};
    engine::Vec4 offset4{0};  // texture offsets, kept in [0, 1)

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Event<const engine::Vec3&>::Token shifted_ = 0;
    bool placed_ = false;  // lastPosition holds a real position
};
