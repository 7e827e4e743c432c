// Joints: fixed, spring and hinge joints holding their bodies; a stiff chain; removal at run time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

using namespace engine;

namespace {

// Ties boxes together, or to a fixed point in the world, with fixed, spring and hinge joints, then
// steps the runtime and compares the poses with values worked out by hand. Joints are configured
// before the first frame that uses them, and some tests change or remove one between runs to see
// the bodies respond. Tolerances allow for the solver's small position errors and the fixed step.
constexpr float kDt = 0.02f;

struct PhysicsJointTest : ::testing::Test {
    Runtime rt;
    // A one-metre box: joints hold bodies whose inertia is in proportion to their levers.
    Rigidbody& Body(const char* name, const Vec3& at, float mass = 1) {
        SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>();
        // Gravity stays on by default; tests that want weightless bodies switch it off themselves.
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(mass);
        return rb;
    }
};

}  // namespace

TEST_F(PhysicsJointTest, FixedJointHoldsToTheWorldAndToABody) {
    Rigidbody& held = Body("Held", {0, 10, 0});
    // With no connected body the joint holds to the world at the current pose.
    held.owner()->AddComponent<FixedJoint>();
    Rigidbody& rider = Body("Rider", {2, 10, 0});
    rider.owner()->AddComponent<FixedJoint>().SetConnectedBody(&held);
    // In these two seconds a free body would drop almost 20 m. The rider hangs on the held box, so
    // its error adds to that of the first joint, hence the wider tolerance.
    rt.Frames(100, kDt);
    EXPECT_NEAR(Distance(held.position(), {0, 10, 0}), 0, 0.01f);
    EXPECT_NEAR(Distance(rider.position(), {2, 10, 0}), 0, 0.02f);

    // Free the first one: both fall together, keeping their offset.
    Rigidbody& a = Body("A", {20, 10, 0});
    Rigidbody& b = Body("B", {22, 10, 0});
    b.owner()->AddComponent<FixedJoint>().SetConnectedBody(&a);
    a.SetUseGravity(false);
    b.SetUseGravity(false);
    a.SetVelocity({3, 0, 0});  // along the pair: they travel as one at half the speed
    rt.Frames(50, kDt);
    EXPECT_NEAR(Distance(a.position(), b.position()), 2, 0.01f);
    // Equal masses share the momentum: 1 kg at 3 m/s becomes 2 kg at 1.5 m/s.
    EXPECT_NEAR(a.velocity().x, 1.5f, 0.02f);
    EXPECT_NEAR(b.velocity().x, 1.5f, 0.02f);
}

TEST_F(PhysicsJointTest, SpringJointHangsAtItsStretch) {
    Rigidbody& rb = Body("Weight", {0, 8, 0}, 10);
    auto& spring = rb.owner()->AddComponent<SpringJoint>();
    // Turned off so that the anchor given next is the one the joint uses.
    spring.SetAutoConfigureConnectedAnchor(false);
    spring.SetConnectedAnchor({0, 10, 0});  // a world point
    spring.SetSpring(1000);
    // Critical damping for this weight, 2·sqrt(k·m) = 2·sqrt(1000·10) = 200, so it settles without
    // swinging up and down.
    spring.SetDamper(200);
    // The weight starts exactly 2 m below the anchor and has to sink a further 98.1 / 1000 = 0.098
    // m before the spring balances it.
    spring.SetMaxDistance(2);
    rt.Frames(300, kDt);
    // Beyond its free length the spring carries the weight: 2 m + m·g/k.
    EXPECT_NEAR(rb.position().y, 10 - (2 + 10 * 9.81f / 1000), 0.01f);
    EXPECT_NEAR(spring.currentDistance(), 2 + 10 * 9.81f / 1000, 0.01f);
    EXPECT_TRUE(spring.isHolding());
    // Inside the free range it does nothing.
    spring.SetMaxDistance(5);
    rt.Frames(5, kDt);
    // Five frames of free fall give about -0.98 m/s; a spring that still pulled would hold the
    // speed near zero.
    EXPECT_LT(rb.velocity().y, -0.5f);
}

TEST_F(PhysicsJointTest, VeryStiffSpringsMakeAStableChain) {
    // A mooring-line-like chain: light segments tied by springs of 10^7 N/m to a kinematic post.
    SceneObject& post = rt.CreateObject("Post");
    post.transform().SetPosition({0, 10, 0});
    auto& postBody = post.AddComponent<Rigidbody>();
    postBody.SetKinematic(true);
    // Links each new segment to the one before it, starting from the post.
    Rigidbody* previous = &postBody;
    std::vector<Rigidbody*> chain;
    for (int i = 1; i <= 8; ++i) {
        SceneObject& seg = rt.CreateObject("Joint_" + std::to_string(i));
        seg.transform().SetPosition({0.5f * i, 10, 0});
        auto& rb = seg.AddComponent<Rigidbody>();
        rb.SetMass(0.5f);
        rb.SetDrag(0.1f);
        auto& j = seg.AddComponent<SpringJoint>();
        // On 0.5 kg this is a natural frequency of about 4,500 rad/s, or some 90 radians in one
        // step. Explicit integration diverges beyond 2, so the chain holds only if the solver
        // treats springs implicitly or as near-rigid constraints.
        j.SetSpring(1e7f);
        // Half a metre back along x is where the previous body sits, so at the start the anchor
        // lies on that body's centre.
        j.SetAnchor({-0.5f, 0, 0});
        j.SetConnectedBody(previous);
        chain.push_back(&rb);
        previous = &rb;
    }
    rt.Frames(250, kDt);
    for (size_t i = 0; i < chain.size(); ++i) {
        Vec3 p = chain[i]->position();
        // Stops at the first pose that is not finite, before it spoils the distances measured from
        // it.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        Vec3 before = i ? chain[i - 1]->position() : post.transform().position();
        EXPECT_NEAR(Distance(p, before), 0.5f, 0.02f);
    }
    // It swings below the post.
    EXPECT_LT(chain.back()->position().y, 8);
}

TEST_F(PhysicsJointTest, HingeSwingsAboutItsAxisWithinItsLimits) {
    Rigidbody& bob = Body("Bob", {2, 10, 0});
    auto& hinge = bob.owner()->AddComponent<HingeJoint>();
    hinge.SetAnchor({-2, 0, 0});  // the pivot at (0, 10, 0)
    hinge.SetAxis({0, 0, 1});
    rt.Frames(40, kDt);
    EXPECT_NEAR(Distance(bob.position(), {0, 10, 0}), 2, 0.02f);
    EXPECT_NEAR(bob.position().z, 0, 1e-3f);
    // One metre down on a 2 m arm is a swing of 30 degrees, which also covers the angle check
    // below.
    EXPECT_LT(bob.position().y, 9);
    EXPECT_GT(std::abs(hinge.angle()), 20);

    Rigidbody& limited = Body("Limited", {12, 10, 0});
    auto& h2 = limited.owner()->AddComponent<HingeJoint>();
    h2.SetAnchor({-2, 0, 0});
    h2.SetAxis({0, 0, 1});
    h2.SetUseLimits(true);
    h2.SetLimits({-30, 30});
    float extreme = 0;
    for (int i = 0; i < 150; ++i) {
        rt.Frame(kDt);
        // Keeps the largest angle of the whole run, since the final pose alone would hide an
        // overshoot past the limit.
        extreme = std::max(extreme, std::abs(h2.angle()));
    }
    EXPECT_NEAR(extreme, 30, 3);
    Vec3 arm = limited.position() - Vec3(10, 10, 0);
    // Measures the angle from the positions, independently of angle(). The pivot is at (10, 10,
    // 0), and at the limit the arm is about (1.73, -1), which gives 30 degrees below level.
    EXPECT_NEAR(std::atan2(-arm.y, arm.x) * kRad2Deg, 30, 3);
}

TEST_F(PhysicsJointTest, HingeSpringPullsTowardsItsTarget) {
    Rigidbody& door = Body("Door", {1, 0, 0});
    door.SetUseGravity(false);
    auto& hinge = door.owner()->AddComponent<HingeJoint>();
    hinge.SetAnchor({-1, 0, 0});
    hinge.SetAxis({0, 1, 0});
    hinge.SetUseSpring(true);
    // The last value, 40, is the target angle in degrees that the door must settle at.
    hinge.SetSpring({50, 10, 40});
    rt.Frames(300, kDt);
    EXPECT_NEAR(std::abs(hinge.angle()), 40, 2);
    // The spring turns the door but must not pull it off its 1 m circle round the hinge.
    EXPECT_NEAR(Distance(door.position(), {0, 0, 0}), 1, 0.02f);
}

TEST_F(PhysicsJointTest, RemovingAJointMidRunFreesTheBody) {
    Rigidbody& rb = Body("Hung", {0, 10, 0});
    auto& joint = rb.owner()->AddComponent<FixedJoint>();
    rt.Frames(50, kDt);
    EXPECT_NEAR(rb.position().y, 10, 0.01f);
    // Destroys the component alone; the body and its object live on.
    rt.Destroy(&joint);
    rt.Frames(50, kDt);
    // One second of free fall is about 4.9 m, which leaves the body near y = 5.1.
    EXPECT_LT(rb.position().y, 6);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.3f);

    // A joint whose connected body is destroyed goes inert and leaves its body free.
    Rigidbody& anchor = Body("Anchor", {10, 10, 0});
    anchor.SetKinematic(true);
    Rigidbody& hanging = Body("Hanging", {12, 10, 0});
    auto& tie = hanging.owner()->AddComponent<FixedJoint>();
    tie.SetConnectedBody(&anchor);
    rt.Frames(20, kDt);
    EXPECT_TRUE(tie.isHolding());
    EXPECT_NEAR(hanging.position().y, 10, 0.01f);
    // The joint sits on the hanging box and survives this, but the anchor reference must not be
    // used afterwards.
    rt.Destroy(anchor.owner());
    rt.Frames(50, kDt);
    EXPECT_FALSE(tie.isHolding());
    EXPECT_LT(hanging.position().y, 7);
}

TEST_F(PhysicsJointTest, JointedBodiesDoNotCollideUnlessAsked) {
    Rigidbody& a = Body("A", {0, 0, 0});
    Rigidbody& b = Body("B", {0.3f, 0, 0});  // overlapping spheres
    a.SetUseGravity(false);
    b.SetUseGravity(false);
    auto& j = b.owner()->AddComponent<SpringJoint>();
    j.SetConnectedBody(&a);
    // With spring and damper at zero the joint exerts no pull, so any change in distance can come
    // only from the collision between the two boxes, which overlap by 0.7 m.
    j.SetSpring(0);
    j.SetDamper(0);
    rt.Frames(10, kDt);
    EXPECT_NEAR(Distance(a.position(), b.position()), 0.3f, 1e-3f);
    j.SetEnableCollision(true);
    rt.Frames(10, kDt);
    EXPECT_GT(Distance(a.position(), b.position()), 0.45f);
}

TEST_F(PhysicsJointTest, SpringSettingsThatAreNotFiniteHoldNothingAndPoisonNothing) {
    // 0/0 or inf/inf in the spring's rows would make the body's pose NaN.
    const float nan = std::nanf("");
    // Covers a NaN spring, an infinite spring and a NaN damper. The list needs one element type,
    // so all three must be pairs of float.
    for (auto [k, c] : {std::pair{nan, 0.0f}, std::pair{float(INFINITY), 0.0f}, std::pair{0.0f, nan}}) {
        Rigidbody& rb = Body("Weight", {0, 8, 0}, 10);
        auto& spring = rb.owner()->AddComponent<SpringJoint>();
        spring.SetAutoConfigureConnectedAnchor(false);
        spring.SetConnectedAnchor({0, 10, 0});
        spring.SetSpring(k);
        spring.SetDamper(c);
        rt.Frames(10, kDt);
        EXPECT_TRUE(std::isfinite(rb.position().y)) << k << " " << c;
        // Ten frames of free fall reach about -1.96 m/s, so a joint that held even part of the
        // weight would show here.
        EXPECT_LT(rb.velocity().y, -1.0f) << "falls freely";
        rt.Destroy(rb.owner());
        // Lets the destruction take effect before the next pass puts another weight in the same
        // place.
        rt.Frame(kDt);
    }
}
