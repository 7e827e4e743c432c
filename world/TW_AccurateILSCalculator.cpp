// The projection behind the precise landing guidance.
#include "world/TW_AccurateILSCalculator.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

void TW_AccurateILSCalculator::Awake() { ILSPov = sceneObject().GetComponent<engine::Camera>(); }

void TW_AccurateILSCalculator::Calculate(TW_NavigationState& state, const Vehicle& vehicle, float frameTime) const {
    engine::Camera* cam = ILSPov.get();
    if (!cam) return;
    const engine::Transform& t = transform();
    const engine::Vec3 eye = t.position();
    const engine::Vec3 c = t.forward();
    const float nearDist = cam->nearClipPlane, farDist = cam->farClipPlane;

    const engine::Vec3 v = cam->WorldToViewportPoint(vehicle.position);
    const float vx = v.x - 0.5f, vy = v.y - 0.5f, z = v.z;
    // The depth of the point a metre from the eye against the nose: the vehicle points back
    // at the runway within 60 degrees.
    const bool facing = cam->WorldToViewportPoint(eye - vehicle.forward).z > 0.5f;

    const bool ahead = z > 0 && z < farDist;
    state.isInRange = ahead || (z < 0 && vx * vx + vy * vy + z * z > kBehindRange * kBehindRange);
    state.isTo = z > 0;
    bool aligned = false;
    if (facing) {
        if (ahead)
            aligned = z < nearDist || (std::fabs(vx) < 1.5f && std::fabs(vy) < 1.5f);
        else if (z < 0)
            aligned = !state.isInRange;
    }
    state.isAlignedForLanding = aligned;
    state.VAngle = engine::Clamp(2 * vx, -1.0f, 1.0f);
    state.HAngle = engine::Clamp(-2 * vy, -1.0f, 1.0f);

    // The height of the view axis at the vehicle's depth, relative to the vehicle, on top of
    // its height above ground.
    const float glide = vehicle.altitude + (eye.y + c.y * z - vehicle.position.y);
    state.targetAltitude += (glide - state.targetAltitude) * std::min(1.0f, frameTime * 0.7f);

    const float slow = 1.3f * vehicle.stallSpeed;
    state.targetSpeed = slow + (vehicle.stableFlight - slow) * std::fabs(z) / farDist;

    state.Distance = engine::Distance(vehicle.telemetryPosition, eye);
    state.Position = eye;
    state.Heading =
        std::atan2(eye.x - vehicle.telemetryPosition.x, eye.z - vehicle.telemetryPosition.z) * 57.29578f;
}
