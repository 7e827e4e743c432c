// Wheel colliders: resting on the suspension's balance, rolling under motor torque, stopping under
// brake, steering, and hidden wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// 50 steps make a second, so 250 frames are 5 s. Each of four wheels carries 1000 * 9.81 / 4 =
// 2452.5 N, which presses a spring of this rate in by about 0.07 m.
constexpr float kDt = 0.02f;
constexpr float kMass = 1000;
constexpr float kSpring = 35000;
constexpr float kTravel = 0.3f;
constexpr float kRadius = 0.4f;

// The pointers refer to components created through rt. SetUp fills wheels by x, then z: rear left,
// front left, rear right, front right, so index 0 is a rear wheel.
struct PhysicsWheelTest : ::testing::Test {
    Runtime rt;
    SceneObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;

    void SetUp() override {
        SceneObject& ground = rt.CreateObject("Ground");
        // A 1 m thick box centred at -0.5 has its top at y = 0, so heights in the tests are
        // heights above the ground.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});

        car = &rt.CreateObject("Car");
        // The wheel objects start at y = 1.0 and the extended wheels reach 0.3 + 0.4 m below that,
        // so the car drops 0.3 m before it touches.
        car->transform().SetPosition({0, 1.2f, 0});
        body = &car->AddComponent<Rigidbody>();
        body->SetMass(kMass);
        body->SetCenterOfMass({0, -0.2f, 0});
        SceneObject& chassis = car->CreateChild("Chassis");
        chassis.AddComponent<BoxCollider>().SetSize({1.8f, 0.4f, 4});
        for (float x : {-0.9f, 0.9f})
            for (float z : {-1.4f, 1.4f}) {
                SceneObject& w = car->CreateChild("Wheel");
                w.transform().SetLocalPosition({x, -0.2f, z});
                auto& wc = w.AddComponent<WheelCollider>();
                wc.SetRadius(kRadius);
                wc.SetSuspensionDistance(kTravel);
                wc.SetSuspensionSpring({kSpring, 4500, 0.5f});
                wheels.push_back(&wc);
            }
    }
    float Speed() const { return Dot(body->velocity(), car->transform().forward()); }
};

}  // namespace

TEST_F(PhysicsWheelTest, RestsOnThePlaneAtTheSuspensionsBalance) {
    // 5 s let the drop die out. The balance worked out below is 0.15 + 0.07 = 0.22 m of
    // compression, which puts the car's origin at 0.2 + 0.3 + 0.4 - 0.22 = 0.68 m.
    rt.Frames(250, kDt);
    // Each spring carries a quarter of the weight beyond its rest point (half the travel).
    float expected = 0.5f * kTravel + kMass * 9.81f / 4 / kSpring;
    for (WheelCollider* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_NEAR(w->compression(), expected, 0.005f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->name(), "Ground");
        EXPECT_NEAR(hit.point.y, 0, 1e-3f);
        EXPECT_NEAR(hit.force, kMass * 9.81f / 4, 20);
        Vec3 pos;
        Quat rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, kRadius, 5e-3f);  // the wheel's centre one radius above the ground
    }
    // The wheel objects sit at travel + radius − compression above the ground.
    EXPECT_NEAR(car->transform().position().y, -(-0.2f) + kTravel + kRadius - expected, 0.01f);
    EXPECT_LT(Magnitude(body->velocity()), 0.01f);
}

TEST_F(PhysicsWheelTest, RollsUnderMotorTorqueAndStopsUnderBrake) {
    rt.Frames(100, kDt);
    for (WheelCollider* w : wheels) w->SetMotorTorque(500);
    rt.Frames(100, kDt);  // 2 s at 4 · 500 / 0.4 / 1000 = 5 m/s²
    EXPECT_NEAR(Speed(), 10, 1.0f);
    EXPECT_GT(car->transform().position().z, 8);
    EXPECT_NEAR(car->transform().position().x, 0, 0.05f);
    // 10 m/s on a 0.4 m radius is 25 rad/s, about 239 rpm.
    EXPECT_GT(wheels[0]->rpm(), 200);

    // A torque stays set from frame to frame, so the motor has to be cleared or it would go on
    // driving against the brake.
    for (WheelCollider* w : wheels) {
        w->SetMotorTorque(0);
        w->SetBrakeTorque(5000);
    }
    rt.Frames(150, kDt);
    EXPECT_LT(std::abs(Speed()), 0.02f);
    EXPECT_EQ(wheels[0]->rpm(), 0);
    float stoppedAt = car->transform().position().z;
    rt.Frames(50, kDt);
    EXPECT_NEAR(car->transform().position().z, stoppedAt, 0.01f);

    // Released, it coasts without friction in the rolling direction.
    for (WheelCollider* w : wheels) w->SetBrakeTorque(0);
    body->SetVelocity(car->transform().forward() * 5.0f);
    rt.Frames(50, kDt);
    EXPECT_NEAR(Speed(), 5, 0.1f);
}

TEST_F(PhysicsWheelTest, SteeringTurnsAndSidewaysGripHolds) {
    rt.Frames(100, kDt);
    body->SetVelocity({0, 0, 8});
    // Front wheels are told by their local z, 1.4 against -1.4, as the order in the vector mixes
    // the axles.
    for (size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i]->transform().localPosition().z > 0) wheels[i]->SetSteerAngle(15);
    rt.Frames(100, kDt);
    // Turned right (towards +x) on about the circle the wheelbase and the steering give
    // (R = 2.8 m / tan 15°), the rear axle rolling without sliding sideways.
    float yaw = car->transform().eulerAngles().y;
    // Angle is path over radius: R is about 10.45 m, so 8 m/s for 2 s gives 16 / 10.45 = 1.53 rad,
    // near 88°. The final speed stands for the whole turn, so the tolerance is wide.
    float expected = Speed() * 2 / (2.8f / std::tan(15 * kDeg2Rad)) * kRad2Deg;
    EXPECT_NEAR(yaw, expected, 0.25f * expected);
    Vec3 rear = body->GetRelativePointVelocity({0, -0.2f, -1.4f});
    EXPECT_LT(std::abs(Dot(rear, car->transform().right())), 0.3f);
}

TEST_F(PhysicsWheelTest, HiddenWheelsTouchNothing) {
    rt.Frames(50, kDt);
    for (WheelCollider* w : wheels) {
        w->SetRadius(0);
        w->SetSuspensionDistance(0);
    }
    // With no radius and no travel the wheels carry nothing; the car sinks until its chassis, 0.4
    // m high and centred on the origin, lies on the ground at y = 0.2.
    rt.Frames(100, kDt);
    for (WheelCollider* w : wheels) EXPECT_FALSE(w->isGrounded());
    // The chassis now rests on its own box.
    EXPECT_NEAR(car->transform().position().y, 0.2f, 0.03f);
    wheels[0]->SetEnabled(false);
    WheelHit hit;
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
}

TEST_F(PhysicsWheelTest, ParkedOnTheDeckOfAMovingShipItStaysOnItsSpot) {
    SceneObject& shipGo = rt.CreateObject("Ship");
    shipGo.transform().SetPosition({0, 10, 0});
    auto& ship = shipGo.AddComponent<Rigidbody>();
    ship.SetMass(1e7f);
    ship.SetUseGravity(false);
    ship.SetConstraints(RigidbodyConstraints(uint32_t(RigidbodyConstraints::FreezeRotationX) |
                                             uint32_t(RigidbodyConstraints::FreezeRotationY) |
                                             uint32_t(RigidbodyConstraints::FreezeRotationZ)));
    SceneObject& deck = shipGo.CreateChild("Deck");
    deck.CreateChild("Plate").AddComponent<BoxCollider>().SetSize({100, 1, 300});
    // The plate's top is at 0.5 in the deck's frame, so 1.7 gives the same 1.2 m start as on the
    // ground.
    const Vec3 onDeck{0, 1.7f, 0};
    car->transform().SetParent(&deck.transform(), false);
    car->transform().SetLocalPosition(onDeck);
    for (WheelCollider* w : wheels) w->SetBrakeTorque(5000);  // parked
    rt.Frames(100, kDt);  // settles on its springs
    // Taken in the deck's frame, so the ship's own travel drops out of the comparison.
    const Vec3 settled = car->transform().localPosition();
    for (int i = 0; i < 500; ++i) {
        // Set again each frame, so drag from the car cannot slow the ship: 500 * 0.02 * 12 = 120
        // m. The tilt goes to the deck, as the ship's body may not rotate.
        ship.SetVelocity({0, 0, 12});
        deck.transform().SetLocalEulerAngles({0.5f * std::sin(i * 0.03f), 0, 1.5f * std::sin(i * 0.05f)});
        rt.Frame(kDt);
    }
    EXPECT_GT(shipGo.transform().position().z, 100) << "the ship moved";
    EXPECT_LT(Distance(car->transform().localPosition(), settled), 0.3f) << "no creep along the deck";
    EXPECT_LT(Magnitude(body->velocity()), 0.5f) << "the tyres took none of the ship's speed";
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
}
