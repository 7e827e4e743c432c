// The roving replay camera: its holder circles a point ahead of the player vehicle, looking at
// it, and a new shot is drawn when the time allowed for the vehicle to get there has run out.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "missions/ReplayCamera.h"

class ReplayCameraDynamic : public ReplayCamera {
public:
    engine::Ref<engine::SceneObject> CameraHolder;  // what circles; the camera object itself when none
    float currentFieldOfView = 60;
    bool Zoom = true;
    float CameraFovBaseMin = 1, CameraFovBaseMax = 3;
    float CameraFovMin = 3, CameraFovMax = 10;
    float speed = 10;                 // degrees per second around the orbit centre
    engine::Vec3 initialPosition{0};  // the orbit centre
    double lastUpdateTime = 0;        // time since level load at the last replayed frame
    float angle = 0;                  // radians
    int direction = 1;                // 1 or -1
    float angleStart = 0;             // radians
    float distance = 250;             // m from the centre
    float CameraFovBase = 3;
    uint32_t layermask = 40960;  // layers 13 and 15: the ground
    engine::Vec3 position{0};    // where the holder is put
    int shots = 0;               // shots drawn so far
    float shotTime = 0;          // s allowed for the current shot

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Draws a new shot ahead of the vehicle and schedules the next one; only while enabled.
    void Reset();
    // Moves along the orbit by the replay time gone by, unless the vehicle has exploded.
    void AnimationStep() override;
    void SetZoom(float Zoom) override;

    static constexpr float kMinAboveGround = 100;  // m over the ground below the shot
    static constexpr float kMinHeight = 50;        // m above the scene's zero

private:
    engine::Transform& Holder();
    engine::Vec3 OffTheGround(engine::Vec3 p) const;
};
