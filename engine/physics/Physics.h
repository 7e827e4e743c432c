// Queries and settings of the current runtime's physics world, for behaviours.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine::Physics {

PhysicsWorld& World();

Vec3 gravity();
void SetGravity(const Vec3& g);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool on);

// The nearest hit along the ray within maxDistance on the layers of layerMask (bit n = layer n).
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
             QueryTriggers triggers = QueryTriggers::UseGlobal);
// One hit per collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                   uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
// The ray from start to end.
bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask = kAllLayers,
              QueryTriggers triggers = QueryTriggers::UseGlobal);
bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = kAllLayers,
              QueryTriggers triggers = QueryTriggers::UseGlobal);
bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
// Brings bodies and colliders moved by code since the last step to their transforms now.
void SyncTransforms();

}  // namespace engine::Physics
