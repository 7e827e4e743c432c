// The chase camera rig on the level's camera group: in every physics step it trails the vehicle
// behind and above, turns and rolls after it with damping, looks ahead of its nose, turns around
// it when the player pans, keeps clear of the ground, blends in at mission start and orbits.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class CameraSmooth : public engine::Behaviour {
public:
    static constexpr float kSmoothInTime = 2;       // s
    static constexpr float kOrbitDistance = 60;     // m
    static constexpr float kFieldOfView = 60;       // degrees, the chase view's rest
    static constexpr uint32_t kGroundMask = 40960;  // layers 13 and 15: what the camera keeps clear of
    static constexpr float kGroundRayAbove = 100;   // m, where the ground ray starts over the camera
    static constexpr float kGroundRayLength = 200;  // m
    static constexpr float kGroundClearance = 1;    // m

    engine::Ref<engine::SceneObject> Target;
    float distance = 10;          // m behind the vehicle
    float height = 4;             // m above it
    float heightDamping = 3;      // the helicopter's vertical follow base, from the speed
    float rotationDamping = 2;    // yaw follow, per second
    float TimeBack = 3;           // s the camera takes to come back after a pan
    float AngleX = 0, AngleY = 0;  // pan input, -1..1
    float currentDistance = 10;   // m, eased toward distance
    float timeBack = -1;          // return countdown; below 0 the next step puts the camera home
    float b = 0;                  // smoothed roll, degrees
    bool rotating = false;        // showcase orbit
    bool helicopter = false;
    bool AutoLevel = true;        // ground clearance by the downward ray
    float MinHeight = 0;          // lowest camera height without the ray, m
    engine::Ref<engine::SceneObject> cameraObject;
    bool smoothin = false;
    float smoothTime = 0;
    engine::Vec3 iPosition{0};
    engine::Quat iRotation{1, 0, 0, 0};
    float iFov = kFieldOfView;
    float currentX = 0, currentY = 0;  // applied pan, degrees
    float runningHeight = 4;
    float heightDampingFactor = 0;
    bool hitted = false;  // the ground ray lifted the camera

    // The view the rig counts as current when no level runs (the window's free flight sets it).
    int ViewWithoutLevel = 0;

    // The 2 s blend from the camera's present local pose and field of view into the chase pose.
    void SmoothIn();
    // Pan off at once, the camera back on the rig.
    void Reset();
    // The pan input; ignored while the orbit runs.
    void SetPanAngle(engine::Vec2 PanAngle);
    // Switches the showcase orbit (60 m out, turning 36° a second); switching off blends back in.
    void ToggleRotation();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    int View() const;
    void Follow(engine::Transform& target, float speed, float dt);
    void SmoothInStep(engine::Transform& cam, const engine::Vec3& lookPoint, float dt);
    void EndSmoothIn(engine::Transform& cam);
    void Pan(engine::Transform& cam, engine::Transform& target, const engine::Vec3& velocity, float dt);
    void KeepClearOfGround(engine::Transform& cam);
    void CameraHome();
};
