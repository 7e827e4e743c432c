// Ground samples along the runway, the airport's own surfaces left out.
#include "world/TW_AirportGround.h"

#include <cmath>
#include <optional>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

// Places the airport once at start: SetDown drops rays at points along the runway, keeps the
// highest foreign hit and moves the container to that height plus Clearance.
void TW_AirportGround::Start() { SetDown(); }

bool TW_AirportGround::SetDown() {
    engine::Transform& t = transform();
    const engine::Vec3 centre = t.position();
    const float r = Heading * engine::kDeg2Rad;
    const engine::Vec3 along(std::sin(r), 0, std::cos(r));
    // Empty until something is hit, so ground below height zero still counts.
    std::optional<float> top;
    constexpr int kSamples = 17;
    for (int i = 0; i < kSamples; ++i) {
        // Runs evenly from -HalfLength to HalfLength: with 1000, i = 0 gives -1000, 8 gives 0 and
        // 16 gives 1000, in steps of 125 m.
        const float d = HalfLength * (2.0f * i / (kSamples - 1) - 1);
        const engine::Vec3 p = centre + along * d;
        for (const engine::RaycastHit& h :
             engine::Physics::RaycastAll(engine::Vec3(p.x, 20000, p.z), engine::Vec3(0, -1, 0), 40000, 0x8000u,
                                         engine::QueryTriggers::Ignore)) {
            const engine::SceneObject* o = h.sceneObject();
            // Counting the airport's own surface would raise it by Clearance again on each call.
            if (!o || o->transform().IsChildOf(t)) continue;
            if (!top || h.point.y > *top) top = h.point.y;
        }
    }
    if (!top) return false;
    t.SetPosition(engine::Vec3(centre.x, *top + Clearance, centre.z));
    return true;
}
