// Queries and settings of the current runtime's physics world.
#include "engine/physics/Physics.h"

namespace engine::Physics {

// Free functions that hand queries and settings to the physics world of the current runtime. The
// world is looked up again on each call and not cached here, so the functions follow a change of
// runtime. Line casts are turned into rays; the other calls pass their arguments straight through.
PhysicsWorld& World() { return Runtime::Current().System<PhysicsWorld>(); }

Vec3 gravity() { return World().gravity(); }
// The setting lives in the world, so it changes for the current runtime alone.
void SetGravity(const Vec3& g) { World().SetGravity(g); }
bool queriesHitTriggers() { return World().queriesHitTriggers(); }
void SetQueriesHitTriggers(bool on) { World().SetQueriesHitTriggers(on); }

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
             QueryTriggers triggers) {
    return World().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    // The null pointer stands for a caller who only wants to know whether something was hit.
    return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                   QueryTriggers triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
    // The difference is passed as it is, not normalised, and the length goes separately as the
    // maximum distance: from (1, 0, 0) to (4, 4, 0) the direction is (3, 4, 0) and the distance 5.
    return World().Raycast(start, end - start, &hit, Distance(start, end), layerMask, triggers);
}

bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask, QueryTriggers triggers) {
    return World().Raycast(start, end - start, nullptr, Distance(start, end), layerMask, triggers);
}

bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                uint32_t layerMask, QueryTriggers triggers) {
    return World().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, QueryTriggers triggers) {
    // The result holds plain pointers, which do not keep the colliders alive: do not store them
    // past the point where one may be destroyed.
    return World().OverlapSphere(center, radius, layerMask, triggers);
}

void SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine::Physics
