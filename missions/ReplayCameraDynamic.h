// The roving replay camera: it circles a point ahead of the player vehicle and draws a new shot
// when the time it allowed for the vehicle to get there has run out.
#pragma once

#include "engine/Math.h"
#include "missions/ReplayCamera.h"

class ReplayCameraDynamic : public ReplayCamera {
public:
    float CameraFovBaseMin = 1, CameraFovBaseMax = 3;
    float currentFieldOfView = 60;
    float speed = 10;  // degrees per second around the orbit centre
    engine::Vec3 initialPosition{0};  // the orbit centre
    float angle = 0;       // radians
    int direction = 1;     // 1 or -1
    float angleStart = 0;  // radians
    float distance = 250;  // m from the centre
    float CameraFovBase = 3;
    uint32_t layermask = 40960;  // layers 13 and 15: the ground
    int shots = 0;       // shots drawn so far
    float shotTime = 0;  // s until the next shot

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Draws a new shot ahead of the vehicle and schedules the next one.
    void Reset();
    // Moves along the orbit by the step time and looks at the vehicle.
    void AnimationStep() override;

    static constexpr float kMinAboveGround = 100;  // m over the ground below the shot
    static constexpr float kMinHeight = 50;        // m above the scene's zero
};
