// The physics world of a runtime: a Bullet dynamics world stepped on the runtime's fixed step,
// synchronised with the transforms, with queries and trigger and collision events.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;
class btTypedConstraint;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class PhysicsWorld : public RuntimeSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FrameStart() override;
    void FixedStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g);
    // Solver passes per step (20 by default: chains of joints hold firm).
    int solverIterations() const;
    void SetSolverIterations(int n);
    // Whether queries report trigger colliders unless they say otherwise (true by default).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // The nearest hit along the ray within maxDistance on the layers of layerMask. Surfaces are hit
    // from either side. `ignore` leaves out the colliders of one body.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers = QueryTriggers::UseGlobal, const Rigidbody* ignore = nullptr);
    // One hit per collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // A sphere swept along the ray; the hit's distance is how far the centre travelled.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                    uint32_t layerMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Colliders whose shapes overlap the sphere.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Brings bodies and static colliders to their transforms now (done before every step anyway),
    // for queries right after moving objects by code; also settles which body each collider
    // belongs to after objects were re-parented.
    void SyncTransforms();

    // Diagnostics.
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int touchingPairCount() const;

    // Registration, called by the components themselves.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderShapeChanged(Collider& c);
    void ColliderFlagsChanged(Collider& c);
    void ColliderMaterialChanged(Collider& c);
    bool RaycastCollider(Collider& c, const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void BodyTypeChanged(Rigidbody& rb);
    void BodyMassChanged(Rigidbody& rb);
    void BodyTeleported(Rigidbody& rb);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void JointChanged(Joint& j);
    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    // One contact point of a step, oriented from b towards a.
    struct Sample {
        uint64_t ka = 0, kb = 0;  // the colliders' serials, ka < kb
        Collider* a = nullptr;
        Collider* b = nullptr;
        Vec3 point{0, 0, 0};
        Vec3 normal{0, 0, 0};
        float separation = 0;
        float impulse = 0;
        int order = 0;
    };
    // Two colliders touching; contacts are samples_[first, first + count) of the step that found them.
    struct Pair {
        uint64_t ka = 0, kb = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool live = true;  // false once a collider left and its exit was sent
        Vec3 relativeVelocity{0, 0, 0};  // of b relative to a
        Vec3 impulse{0, 0, 0};           // on a
        int first = 0, count = 0;
    };
    enum class Phase { Enter, Stay, Exit };
    class PairFilter;
    class RayCollector;
    class SweepCollector;
    class OverlapCollector;
    friend class PairFilter;

    // Structure: which body each collider belongs to, compound shapes, joints.
    void SyncStructure();
    Rigidbody* OwnerBody(const Collider& c) const;
    void Attach(Collider& c, Rigidbody* owner);
    void Detach(Collider& c);
    void PoseRefused(const Collider& c);
    void RebuildBody(Rigidbody& rb);
    void ReAdd(Rigidbody& rb);
    void ComputeOffset(Collider& c, Rigidbody* owner);
    void UpdateFollowers(Rigidbody& rb);
    void BuildJoint(Joint& j);
    void DropJoint(Joint& j);
    void DropJointsOf(Rigidbody& rb);

    // Poses.
    void SyncPoses();
    void WriteBack();
    btTransform ComFrame(const Rigidbody& rb) const;
    btTransform ObjectPose(const Rigidbody& rb) const;
    void PlaceBody(Rigidbody& rb, const Vec3& p, const Quat& q, bool keepSpeedZero);
    void ApplyDrag(float dt);

    // Events.
    void CollectContacts();
    void Deliver(Phase phase, const Pair& p);
    void SendTrigger(Phase phase, Collider& self, Collider& other);
    void SendCollision(Phase phase, Collider& self, const Pair& p, bool selfIsA);
    void ExitPairsOf(Collider& c);
    Collider* ColliderAt(const btCollisionObject* o, int childIndex) const;
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
    bool QueryWants(const btCollisionObject* o, uint32_t layerMask, QueryTriggers triggers, const Rigidbody* ignore) const;
    bool ExactBoxHit(const Collider& c, const btCollisionObject* o, int child, const btVector3& from, const btVector3& to,
                     float& fraction, btVector3& normal) const;
    void PrepareQuery();
    void StepWheels(float dt);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Joint*> joints_;
    std::vector<std::pair<const Rigidbody*, const Rigidbody*>> ignoredPairs_;
    std::vector<Pair> touching_;  // sorted by (ka, kb)
    std::vector<Pair> previous_;
    std::vector<Sample> samples_;
    bool structureDirty_ = false;
    bool quiet_ = false;  // a scene is being torn down: no exit events
    Vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    bool warnedColliderPose_ = false;
    float lastDt_ = 0.02f;
};

}  // namespace engine
