// Rigid bodies: falling and resting, the drag law, forces and torques in each mode, teleports,
// compound bodies, kinematic bodies and the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;

struct PhysicsBodyTest : ::testing::Test {
    Runtime rt;

    SceneObject& Ground() {
        SceneObject& g = rt.CreateObject("Ground");
        g.transform().SetPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return g;
    }
    // A ball of radius 0.5 in empty space.
    Rigidbody& Ball(const Vec3& at, float mass = 1, bool gravity = false) {
        SceneObject& o = rt.CreateObject("Ball");
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>();
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(mass);
        rb.SetUseGravity(gravity);
        return rb;
    }
};

void ExpectVec(const Vec3& actual, const Vec3& expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST_F(PhysicsBodyTest, DroppedBoxComesToRestAndFallsAsleep) {
    Ground();
    SceneObject& box = rt.CreateObject("Box");
    box.transform().SetPosition({0, 5, 0});
    box.transform().SetEulerAngles({10, 20, 5});
    box.AddComponent<BoxCollider>();
    auto& rb = box.AddComponent<Rigidbody>();
    rt.Frames(400, kDt);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(Magnitude(rb.velocity()), 0.01f);
    EXPECT_TRUE(rb.IsSleeping());
    // It lies on a face.
    EXPECT_NEAR(std::fabs(box.transform().up().y) + std::fabs(box.transform().right().y) + std::fabs(box.transform().forward().y),
                1.0f, 0.02f);
}

TEST_F(PhysicsBodyTest, FreeFallFollowsGravityAndTheSetting) {
    Rigidbody& rb = Ball({0, 100, 0}, 3, true);
    rt.Frames(50, kDt);  // 1 s
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the position lags the closed form by half a step of speed.
    EXPECT_NEAR(rb.position().y, 100 - 0.5f * 9.81f * 1.0f - 0.5f * 9.81f * kDt, 1e-2f);
    Physics::SetGravity({0, 0, 2});
    EXPECT_EQ(Physics::gravity(), Vec3(0, 0, 2));
    Vec3 v0 = rb.velocity();
    rt.Frames(10, kDt);
    ExpectVec(rb.velocity() - v0, {0, 0, 0.4f}, 1e-4f);
}

TEST_F(PhysicsBodyTest, DragFollowsItsLawInEachStep) {
    // v ← v·max(0, 1 − drag·Δt) each step; values above 1/Δt stop the body; negative counts as 0.
    struct Case {
        float drag;
        float factor;
    };
    const Case cases[] = {{0, 1}, {0.5f, 0.99f}, {2, 0.96f}, {10, 0.8f}, {60, 0}, {-3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Rigidbody& rb = Ball({0, 0, 0});
        rb.SetDrag(c.drag);
        rb.SetAngularDrag(c.drag);
        rb.SetVelocity({10, 0, 0});
        rb.SetAngularVelocity({0, 2, 0});
        rt.Frames(25, kDt);
        float f = std::pow(c.factor, 25.0f);
        EXPECT_NEAR(rb.velocity().x, 10 * f, 1e-3f);
        EXPECT_NEAR(rb.angularVelocity().y, 2 * f, 1e-4f);
        rt.Destroy(rb.owner());
        rt.Frame(0);
    }
}

TEST_F(PhysicsBodyTest, FallingWithDragApproachesItsTerminalSpeed) {
    // v(n+1) = v(n)·(1 − kΔt) + gΔt, so v(n) = g/k · (1 − (1 − kΔt)^n).
    Rigidbody& rb = Ball({0, 1000, 0}, 1, true);
    const float k = 0.8f;
    rb.SetDrag(k);
    rt.Frames(200, kDt);
    float expected = -9.81f / k * (1 - std::pow(1 - k * kDt, 200.0f));
    EXPECT_NEAR(rb.velocity().y, expected, 2e-3f);
}

TEST_F(PhysicsBodyTest, ForcesActInEachMode) {
    // Mass 2 and the inertia of a ball of radius 0.5 (0.4·m·r² = 0.2).
    struct Case {
        ForceMode mode;
        float dv;      // for a force of 4 N along x
        float dw;      // for a torque of 1 N·m about y
        bool atOnce;  // impulses act on the call, forces over the next step
    };
    const Case cases[] = {{ForceMode::Force, 4.0f / 2 * kDt, 1 / 0.2f * kDt, false},
                          {ForceMode::Acceleration, 4 * kDt, 1 * kDt, false},
                          {ForceMode::Impulse, 2, 5, true},
                          {ForceMode::VelocityChange, 4, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Rigidbody& rb = Ball({0, 0, 0}, 2);
        rb.SetAngularDrag(0);
        rt.Frame(kDt);
        ExpectVec(rb.inertiaTensor(), {0.2f, 0.2f, 0.2f}, 1e-4f);
        rb.AddForce({4, 0, 0}, c.mode);
        rb.AddTorque({0, 1, 0}, c.mode);
        if (c.atOnce) {
            EXPECT_NEAR(rb.velocity().x, c.dv, 1e-4f);
            EXPECT_NEAR(rb.angularVelocity().y, c.dw, 1e-4f);
        }
        rt.Frame(kDt);
        EXPECT_NEAR(rb.velocity().x, c.dv, 1e-4f);
        EXPECT_NEAR(rb.angularVelocity().y, c.dw, 1e-4f);
        // A force lasts one step only.
        rt.Frame(kDt);
        EXPECT_NEAR(rb.velocity().x, c.dv, 1e-4f);
        rt.Destroy(rb.owner());
        rt.Frame(0);
    }
}

TEST_F(PhysicsBodyTest, RelativeForcesAndForcesAtAPoint) {
    Rigidbody& rb = Ball({0, 0, 0}, 2);
    rb.transform().SetEulerAngles({0, 90, 0});  // forward is now +x
    rt.Frame(kDt);
    rb.AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    ExpectVec(rb.velocity(), {1, 0, 0}, 1e-5f);
    rb.AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);  // local right is world −z
    ExpectVec(rb.angularVelocity(), {0, 0, -1}, 1e-5f);

    Rigidbody& other = Ball({10, 0, 0}, 2);
    rt.Frame(kDt);
    other.AddForceAtPosition({0, 0, 1}, {11, 0, 0}, ForceMode::Impulse);
    ExpectVec(other.velocity(), {0, 0, 0.5f}, 1e-5f);
    // r × J = (1, 0, 0) × (0, 0, 1) = (0, −1, 0); over the inertia 0.2.
    ExpectVec(other.angularVelocity(), {0, -5, 0}, 1e-4f);
    // A point one metre out moves with v + ω × r.
    ExpectVec(other.GetPointVelocity({11, 0, 0}), {0, 0, 0.5f + 5}, 1e-4f);
}

TEST_F(PhysicsBodyTest, TransformMovedByCodeTeleportsWithoutInventingSpeed) {
    Rigidbody& rb = Ball({0, 0, 0});
    rb.SetVelocity({1, 0, 0});
    rt.Frame(kDt);
    rb.transform().SetPosition({10, 5, 0});
    rt.Frame(kDt);
    ExpectVec(rb.velocity(), {1, 0, 0}, 1e-5f);
    ExpectVec(rb.transform().position(), {10 + kDt, 5, 0}, 1e-4f);
    rb.Teleport({-3, 0, 0}, Euler(0, 45, 0));
    ExpectVec(rb.position(), {-3, 0, 0}, 1e-5f);
    rt.Frame(kDt);
    ExpectVec(rb.velocity(), {1, 0, 0}, 1e-5f);
    EXPECT_NEAR(rb.transform().eulerAngles().y, 45, 1e-3f);
    // A turn of the body right after code moved its object, before a step: the move stands.
    rb.transform().SetPosition({200, 0, 50});
    ExpectVec(rb.position(), {200, 0, 50}, 1e-5f);
    rb.SetRotation(Euler(0, 90, 0));
    ExpectVec(rb.transform().position(), {200, 0, 50}, 1e-5f);
    rt.Frame(kDt);
    ExpectVec(rb.transform().position(), {200 + kDt, 0, 50}, 1e-3f);
}

TEST_F(PhysicsBodyTest, BodyParentedUnderAMovingTurningBodyRidesWithItWithoutGainingSpeed) {
    Rigidbody& ship = Ball({0, 0, 0}, 1e6f);
    ship.SetVelocity({0, 0, 10});
    ship.SetAngularVelocity({0, 0.3f, 0});
    SceneObject& deck = ship.sceneObject().CreateChild("Deck");
    deck.transform().SetLocalPosition({0, 5, 20});
    Rigidbody& rider = Ball({0, 0, 0});
    rider.transform().SetParent(&deck.transform(), false);
    rider.transform().SetLocalPosition({3, 1, 0});
    for (int i = 0; i < 50; ++i) {
        rt.Frame(kDt);
        deck.transform().SetLocalEulerAngles({0, 0, 3 * std::sin(i * 0.1f)});  // rocked by code
    }
    ExpectVec(rider.transform().localPosition(), {3, 1, 0}, 1e-3f);
    ExpectVec(rider.velocity(), {0, 0, 0}, 1e-4f);
    EXPECT_GT(Magnitude(ship.transform().position()), 9) << "the ship did move";

    // Its own speed still moves it on the deck: upwards, which neither the turn nor the rocking changes.
    deck.transform().SetLocalEulerAngles({0, 0, 0});
    rider.SetVelocity({0, 1, 0});
    rt.Frames(50, kDt);
    ExpectVec(rider.transform().localPosition(), {3, 2, 0}, 0.01f);
}

TEST_F(PhysicsBodyTest, CollidersOnChildObjectsFormOneBody) {
    Ground();
    SceneObject& root = rt.CreateObject("Dumbbell");
    root.transform().SetPosition({0, 3, 0});
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(4);
    SceneObject& left = root.CreateChild("Left");
    left.transform().SetLocalPosition({-2, 0, 0});
    left.AddComponent<BoxCollider>();
    SceneObject& right = root.CreateChild("Right");
    right.transform().SetLocalPosition({2, 0, 0});
    right.AddComponent<BoxCollider>();
    rt.Frame(kDt);
    EXPECT_EQ(left.GetComponent<BoxCollider>()->attachedRigidbody(), &rb);
    ExpectVec(rb.centerOfMass(), {0, 0, 0}, 1e-5f);
    // Two 2 kg unit cubes two metres either side: their own m/6 on each axis, and m·d² about
    // the two axes across the bar.
    ExpectVec(rb.inertiaTensor(), {2 * 2.0f / 6, 2 * (2.0f / 6 + 2 * 4), 2 * (2.0f / 6 + 2 * 4)}, 1e-3f);
    rt.Frames(200, kDt);
    EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(left.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(right.transform().position().y, 0.5f, 0.03f);

    rb.SetCenterOfMass({0, -1, 0});
    rt.Frame(kDt);
    ExpectVec(rb.worldCenterOfMass(), root.transform().position() + Vec3(0, -1, 0), 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicBodyPushesAndIsNotPushed) {
    Rigidbody& ball = Ball({0, 0, 0});
    SceneObject& wall = rt.CreateObject("Wall");
    wall.transform().SetPosition({-3, 0, 0});
    wall.AddComponent<BoxCollider>().SetSize({1, 4, 4});
    auto& wallBody = wall.AddComponent<Rigidbody>();
    wallBody.SetKinematic(true);
    rt.Frame(kDt);
    for (int i = 0; i < 100; ++i) {
        wallBody.MovePosition(wall.transform().position() + Vec3(0.05f, 0, 0));  // 2.5 m/s
        rt.Frame(kDt);
    }
    EXPECT_NEAR(wall.transform().position().x, 2, 1e-3f);
    EXPECT_GT(ball.transform().position().x, 2.4f);
    EXPECT_NEAR(wallBody.velocity().x, 2.5f, 1e-3f);
    wallBody.SetKinematic(false);
    wallBody.SetUseGravity(false);
    wallBody.SetVelocity({1, 0, 0});
    rt.Frame(kDt);
    EXPECT_NEAR(wallBody.velocity().x, 1, 1e-3f);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxesAndTimeScaleZeroStepsNothing) {
    Rigidbody& rb = Ball({0, 10, 0}, 1, true);
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.SetVelocity({1, 0, 0});
    rb.AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    rt.Frames(10, kDt);
    EXPECT_NEAR(rb.position().y, 10, 1e-5f);
    EXPECT_NEAR(rb.position().x, 0.2f, 1e-4f);
    ExpectVec(rb.angularVelocity(), {0, 0, 0}, 1e-6f);

    Vec3 at = rb.position();
    rt.SetTimeScale(0);
    rt.Frames(10, kDt);
    EXPECT_EQ(rb.position(), at);
}

TEST_F(PhysicsBodyTest, SleepAndWakeAndBadMass) {
    Rigidbody& rb = Ball({0, 0, 0}, 1, true);
    rt.Frame(kDt);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    rt.Frames(5, kDt);
    EXPECT_EQ(rb.velocity(), Vec3(0));
    rb.AddForce({0, 1, 0});
    EXPECT_FALSE(rb.IsSleeping());
    rb.SetMass(-1);
    EXPECT_EQ(rb.mass(), 1);
    rb.SetMass(0);
    EXPECT_EQ(rb.mass(), 1);
}

namespace {
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

TEST_F(PhysicsBodyTest, ValuesThatAreNotFiniteNeverReachTheWorld) {
    // NaN in one body's pose or speed would spread through the solver to the bodies it touches.
    Ground();
    Rigidbody& bad = Ball({0, 0.5f, 0}, 1, true);
    Rigidbody& neighbour = Ball({1.0f, 0.5f, 0}, 1, true);
    rt.Frames(10, kDt);
    const float nan = std::nanf(""), inf = INFINITY;
    bad.SetVelocity({nan, 0, 0});
    bad.SetAngularVelocity({0, inf, 0});
    bad.AddForce({0, nan, 0});
    bad.AddTorque({inf, 0, 0}, ForceMode::Impulse);
    bad.AddForceAtPosition({0, 1, 0}, {nan, 0, 0});
    bad.SetCenterOfMass({nan, 0, 0});
    bad.SetInertiaTensor({inf, 1, 1});
    bad.Teleport({nan, 0, 0}, kIdentity);
    bad.MovePosition({0, inf, 0});
    rt.Frames(5, kDt);
    EXPECT_TRUE(Finite(bad.position()));
    EXPECT_TRUE(Finite(bad.velocity()));
    EXPECT_TRUE(Finite(bad.inertiaTensor()));
    // A pose written straight into the transform: the object goes back to where the body is.
    const Vec3 before = bad.position();
    bad.transform().SetPosition({nan, nan, nan});
    rt.Frames(5, kDt);
    EXPECT_TRUE(Finite(bad.transform().position()));
    EXPECT_NEAR(Distance(bad.position(), before), 0, 0.05f);
    // Finite values that overflow in the step: the body is put back at rest.
    bad.AddForce({3e38f, 0, 0}, ForceMode::VelocityChange);
    bad.AddForce({3e38f, 0, 0}, ForceMode::VelocityChange);
    rt.Frames(5, kDt);
    EXPECT_TRUE(Finite(bad.position()));
    EXPECT_TRUE(Finite(bad.velocity()));
    EXPECT_TRUE(Finite(neighbour.position()));
    EXPECT_NEAR(neighbour.position().y, 0.5f, 0.05f);
    // Queries and shapes refuse them too.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({nan, 5, 0}, {0, -1, 0}, hit, 10, kAllLayers));
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, kAllLayers));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.5f, 0}, inf, kAllLayers).empty());
    SceneObject& wall = rt.CreateObject("Wall");
    wall.transform().SetPosition({5, 1, 0});
    auto& box = wall.AddComponent<BoxCollider>();
    box.SetSize({nan, 1, 1});
    EXPECT_EQ(box.size(), Vec3(1));
    wall.transform().SetPosition({inf, 0, 0});
    rt.Frames(2, kDt);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, kAllLayers));
    EXPECT_TRUE(Finite(neighbour.position()));
}
