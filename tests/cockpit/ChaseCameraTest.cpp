// The chase rig behind a scripted jet: follow with lag and lead, the look point, ground clearance,
// pan and its return, the orbit and the blend-in; the mouse and finger gestures into the hub.
#include <cmath>
#include <functional>

#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/CockpitFixture.h"
#include "core/eGameState.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "vehicles/AircraftBase.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

namespace {

// Moves its object each physics step as a jet would fly: speed along the nose, a turn rate about
// the vertical, a climb rate, a bank, and optionally a height that follows time (waves).
class ScriptedFlight : public engine::Behaviour {
public:
    float speed = 50, turnRate = 0, climb = 0, bank = 0;
    std::function<float(double)> heightAt;
    void FixedUpdate() override {
        const float dt = engine::Time::deltaTime();
        heading += turnRate * dt;
        engine::Transform& t = transform();
        t.SetEulerAngles(Vec3(0, heading, bank));
        Vec3 p = t.position() + t.forward() * (speed * dt) + engine::Vec3s::up * (climb * dt);
        if (heightAt) p.y = heightAt(engine::Time::fixedTime());
        t.SetPosition(p);
        if (auto* a = sceneObject().GetComponent<AircraftBase>()) {
            a->Velocita = speed;
            a->Velocity = t.forward() * speed + engine::Vec3s::up * climb;
        }
    }
    float heading = 0;
};

float Bearing(const Vec3& v) { return std::atan2(v.x, v.z) * engine::kRad2Deg; }

}  // namespace

class ChaseCameraTest : public CockpitFixture {
protected:
    void SetUp() override {
        CockpitFixture::SetUp();
        Master::SetGameState(eGameState::PLAYING);
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        jetObject = &rt.CreateObject("Jet");
        jetObject->transform().SetPosition(Vec3(0, 500, 0));
        jetObject->AddComponent<AircraftBase>();
        flight = &jetObject->AddComponent<ScriptedFlight>();
        rig = &rt.CreateObject("CameraGroup");
        cam = &rig->CreateChild("MainCamera");
        camera = &cam->AddComponent<engine::Camera>();
        chase = &rig->AddComponent<CameraSmooth>();
        chase->Target.Reset(jetObject);
        rig->transform().SetPosition(Vec3(0, 504, -10));
        touch = &rig->AddComponent<CameraTouch>();
        // Without a level the hub hands the pan to this object, as in the window's free flight.
        hub->FreeFlightViews.Reset(rig);
    }
    void TearDown() override {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        CockpitFixture::TearDown();
    }
    engine::Transform& Jet() { return jetObject->transform(); }
    Vec3 CamPos() { return cam->transform().position(); }
    // A ground slab on the terrain layer, top at `top`, between z0 and z1 and 400 m wide.
    void Ridge(float top, float z0, float z1) {
        engine::SceneObject& o = rt.CreateObject("Ridge");
        o.SetLayer(15);
        o.transform().SetPosition(Vec3(0, top - 50, (z0 + z1) / 2));
        o.AddComponent<engine::BoxCollider>().SetSize(Vec3(400, 100, z1 - z0));
    }

    engine::SceneObject *jetObject = nullptr, *rig = nullptr, *cam = nullptr;
    ScriptedFlight* flight = nullptr;
    engine::Camera* camera = nullptr;
    CameraSmooth* chase = nullptr;
    CameraTouch* touch = nullptr;
};

TEST_F(ChaseCameraTest, StraightFlightTrailsWithTheLeadAndLooksAheadBySpeed) {
    struct Case {
        float speed, lookAhead;
    } cases[] = {{10, 15}, {50, 33.333f}, {120, 60}, {200, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        flight->speed = c.speed;
        Seconds(6);
        const Vec3 jet = Jet().position(), r = rig->transform().position();
        // 10 m behind, less the lead of 0.9 of one step's travel; 4 m above.
        EXPECT_NEAR(r.z - jet.z, -10 + 0.02f * c.speed * 0.9f, 0.01f);
        EXPECT_NEAR(r.x - jet.x, 0, 0.01f);
        EXPECT_NEAR(r.y - jet.y, 4, 0.01f);
        const Vec3 look = jet + Vec3(0, 0, c.lookAhead) - r;
        EXPECT_LT(engine::Angle(rig->transform().forward(), look), 0.05f);
        EXPECT_EQ(CamPos(), r);  // the camera rides the rig at rest
    }
}

TEST_F(ChaseCameraTest, ANewDistanceIsEasedIntoAndAHelicopterFollowsHeightSlowlyWhenSlow) {
    flight->speed = 0;
    Seconds(1);
    chase->distance = 25;  // the bucket out
    Seconds(1);
    EXPECT_NEAR(chase->currentDistance, 10 + 15 * (1 - std::pow(0.98f, 50)), 0.05f);
    Seconds(10);
    EXPECT_NEAR(chase->currentDistance, 25, 0.01f);
    // Hovering, the helicopter's camera follows a climb more gently than a jet's.
    auto lagAfterClimb = [&](bool helicopter) {
        chase->helicopter = helicopter;
        flight->climb = 5;
        Seconds(3);
        flight->climb = 0;
        return Jet().position().y + 4 - rig->transform().position().y;
    };
    const float jet = lagAfterClimb(false);
    const float helicopter = lagAfterClimb(true);
    EXPECT_GT(helicopter, 2 * jet);
}

TEST_F(ChaseCameraTest, TurningClimbingJetIsFollowedWithLagThatSettlesOnceItFliesStraight) {
    flight->speed = 100;
    flight->turnRate = 10;
    flight->climb = 10;
    flight->bank = 30;
    Seconds(10);
    const Vec3 jet = Jet().position(), r = rig->transform().position();
    // Behind the turn: the rig's bearing to the jet trails the jet's heading.
    const float lag = engine::DeltaAngle(Bearing(jet - r), flight->heading);
    EXPECT_GT(lag, 1);
    EXPECT_LT(lag, 15);
    // Below its place while climbing, but only just.
    EXPECT_LT(r.y, jet.y + 4);
    EXPECT_GT(r.y, jet.y + 3);
    EXPECT_NEAR(engine::DeltaAngle(rig->transform().eulerAngles().z, 30), 0, 1);
    flight->turnRate = flight->climb = 0;
    flight->bank = 0;
    Seconds(8);
    const Vec3 j2 = Jet().position(), r2 = rig->transform().position();
    EXPECT_NEAR(engine::DeltaAngle(Bearing(j2 - r2), flight->heading), 0, 0.2f);
    EXPECT_NEAR(r2.y - j2.y, 4, 0.05f);
    EXPECT_NEAR(engine::DeltaAngle(rig->transform().eulerAngles().z, 0), 0, 0.5f);
}

TEST_F(ChaseCameraTest, OverARidgeTheCameraStaysAMetreAboveTheGroundThenDropsBackOntoTheRig) {
    // The crest stands 2 m above where the camera would be.
    Ridge(506, 100, 300);
    float lowest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        rt.Frame(0.02f);
        engine::RaycastHit hit;
        const Vec3 c = CamPos();
        if (engine::Physics::Raycast(c + Vec3(0, 100, 0), engine::Vec3s::down, hit, 200, 0x8000))
            lowest = std::min(lowest, c.y - hit.point.y);
    }
    EXPECT_NEAR(lowest, 1, 1e-3);
    // Past the ridge it rides the rig again.
    EXPECT_FALSE(chase->hitted);
    EXPECT_EQ(cam->transform().localPosition(), Vec3(0));
}

TEST_F(ChaseCameraTest, GroundClearanceOnlyInTheExternalView) {
    Ridge(520, -500, 500);
    chase->ViewWithoutLevel = 1;
    Seconds(1);
    EXPECT_LT(CamPos().y, 505);
    chase->ViewWithoutLevel = 0;
    Seconds(0.02f);
    EXPECT_NEAR(CamPos().y, 521, 1e-3);
}

TEST_F(ChaseCameraTest, ShipCameraNeverGoesBelowMinHeightOnTheWaves) {
    chase->AutoLevel = false;
    chase->MinHeight = 2;
    flight->speed = 5;
    flight->heightAt = [](double t) { return static_cast<float>(-3 + 4 * std::sin(t * 2)); };
    jetObject->transform().SetPosition(Vec3(0, -3, 0));
    float lowest = 1e9f;
    for (int i = 0; i < 500; ++i) {
        rt.Frame(0.02f);
        lowest = std::min(lowest, CamPos().y);
    }
    EXPECT_NEAR(lowest, 2, 1e-4);
    // Calm water: the camera is back on its place on the rig, not held up where a wave left it.
    flight->heightAt = nullptr;
    jetObject->transform().SetPosition(Vec3(0, 10, 0));
    Seconds(3);
    EXPECT_EQ(cam->transform().localPosition(), Vec3(0));
}

TEST_F(ChaseCameraTest, PanTurnsAroundTheJetAndReturnsAfterTimeBack) {
    flight->speed = 0;
    touch->SetEnabled(false);  // pans come straight to the rig here
    Seconds(2);
    chase->SetPanAngle(Vec2(1, 0));
    Seconds(4);
    // A full pan is half a turn: the camera looks at the jet from ahead.
    EXPECT_NEAR(engine::DeltaAngle(Bearing(CamPos() - Jet().position()), 0), 0, 1);
    chase->SetPanAngle(Vec2(0, 0));
    Seconds(1);
    const float away = engine::Magnitude(cam->transform().localPosition());
    EXPECT_GT(away, 0.1f);
    EXPECT_LT(away, 5);  // on its way home
    Seconds(2.1f);
    EXPECT_EQ(cam->transform().localPosition(), Vec3(0));
    EXPECT_EQ(cam->transform().localRotation(), engine::kIdentity);
    EXPECT_EQ(chase->timeBack, 0);
    // Up and down reach 20°.
    chase->SetPanAngle(Vec2(0, 1));
    Seconds(4);
    const Vec3 offset = CamPos() - Jet().position();
    const Vec3 place = rig->transform().position() - Jet().position();
    EXPECT_NEAR(engine::Angle(offset, place), 20, 0.5f);
}

TEST_F(ChaseCameraTest, OrbitCirclesAt36DegreesASecond60MetresOutAndIgnoresPans) {
    flight->speed = 0;
    touch->SetEnabled(false);  // pans come straight to the rig here
    Seconds(1);
    chase->ToggleRotation();
    EXPECT_EQ(chase->currentDistance, 60);
    Seconds(3);
    auto bearing = [&] { return Bearing(CamPos() - Jet().position()); };
    const float before = bearing();
    chase->SetPanAngle(Vec2(-1, 1));
    Seconds(1);
    EXPECT_NEAR(engine::DeltaAngle(before, bearing()), -36, 0.5f);
    const Vec3 flat = (CamPos() - Jet().position()) * Vec3(1, 0, 1);
    EXPECT_NEAR(engine::Magnitude(flat), 60, 1);
    chase->ToggleRotation();
    EXPECT_EQ(chase->currentDistance, 10);
    EXPECT_TRUE(chase->smoothin);
    EXPECT_EQ(chase->AngleX, 0);
}

TEST_F(ChaseCameraTest, SmoothInBlendsTheCameraHomeInTwoSeconds) {
    touch->SetEnabled(false);
    Seconds(1);
    cam->transform().SetLocalPosition(Vec3(6, 2, 0));
    cam->transform().SetLocalRotation(engine::Euler(0, 90, 0));
    camera->fieldOfView = 30;
    chase->SmoothIn();
    Seconds(1);
    EXPECT_NEAR(camera->fieldOfView, 45, 1);
    const float halfway = cam->transform().localPosition().x;
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 5);
    Seconds(1.1f);
    EXPECT_FALSE(chase->smoothin);
    EXPECT_EQ(cam->transform().localPosition(), Vec3(0));
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_TRUE(touch->enabled());
}

// ---- Gestures ----

namespace {
constexpr float kW = 1280, kH = 720;
Vec2 At(float fx, float fy) { return Vec2(fx * kW, fy * kH); }
}  // namespace

TEST_F(ChaseCameraTest, LeftDragPansRightDragZoomsAndATapEasesBothBack) {
    flight->speed = 0;
    ScriptedInput script(rt);
    // 0.2 of the screen to the right: a pan of -1; then a right drag 0.1 to the left: zoom +0.5.
    script.Drag(0.1, At(0.5f, 0.5f), At(0.7f, 0.5f), 0.3);
    script.Mouse(1.5, At(0.5f, 0.5f), 1, true).Mouse(1.6, At(0.4f, 0.5f)).Mouse(1.7, At(0.4f, 0.5f), 1, false);
    script.Run(3);
    EXPECT_NEAR(touch->TargetPan.x, -1, 1e-4);
    EXPECT_NEAR(touch->TargetZoom, 0.5f, 1e-4);
    EXPECT_NEAR(hub->PanAngle.x, -1, 1e-3);
    EXPECT_NEAR(hub->Zoom, 0.5f, 1e-3);
    EXPECT_NEAR(chase->AngleX, -1, 1e-3);  // the hub passed it on to the rig
    // A press and release without moving past the dead zone is a tap.
    script.Mouse(3.1, At(0.5f, 0.5f), 0, true).Mouse(3.15, At(0.52f, 0.5f)).Mouse(3.2, At(0.52f, 0.5f), 0, false);
    script.Run(0.4);
    EXPECT_EQ(touch->TargetPan, Vec2(0));
    EXPECT_GT(hub->PanAngle.x, -0.6f);  // easing back
    EXPECT_LT(hub->PanAngle.x, -0.05f);
    script.Run(2);
    EXPECT_NEAR(hub->PanAngle.x, 0, 1e-3);
    EXPECT_NEAR(hub->Zoom, 0, 1e-3);
}

TEST_F(ChaseCameraTest, DragsFromOutsideTheMiddleBoxDoNothingAndTheBoxFollowsTheWindow) {
    flight->speed = 0;
    ScriptedInput script(rt);
    script.Drag(0.1, At(0.1f, 0.5f), At(0.5f, 0.5f), 0.3);
    script.Run(1);
    EXPECT_EQ(hub->PanAngle, Vec2(0));
    // 300 px is inside the box of a 1280 px window, not of a 1920 px one.
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    script.Drag(1.1, Vec2(300, 540), Vec2(900, 540), 0.3);
    script.Run(1);
    EXPECT_EQ(hub->PanAngle, Vec2(0));
    EXPECT_FLOAT_EQ(touch->rectBoundingBox.x, 384);
    EXPECT_FLOAT_EQ(touch->rectBoundingBox.width, 1152);
}

TEST_F(ChaseCameraTest, FingersPanAndPinchAndOnesFromTheEdgeAreIgnored) {
    flight->speed = 0;
    touch->useMouse = false;
    auto finger = [](int id, Vec2 at, TouchPhase phase) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.phase = phase;
        return t;
    };
    ScriptedInput script(rt);
    // Two fingers 0.25 of the width apart close to 0.125: a zoom of +0.625 (wider).
    script.Touches(0.1, {finger(1, At(0.375f, 0.5f), TouchPhase::Began), finger(2, At(0.625f, 0.5f), TouchPhase::Began)});
    script.Touches(0.2, {finger(1, At(0.4375f, 0.5f), TouchPhase::Moved), finger(2, At(0.5625f, 0.5f), TouchPhase::Moved)});
    script.Touches(0.22, {});
    script.Touches(0.3, {finger(2, At(0.5625f, 0.5f), TouchPhase::Ended), finger(1, At(0.4375f, 0.5f), TouchPhase::Ended)});
    script.Touches(0.32, {});
    // A finger from the edge; then one dragging 0.1 up the screen: a pan of -0.5 vertically.
    script.Touches(0.5, {finger(3, At(0.05f, 0.5f), TouchPhase::Began)});
    script.Touches(0.6, {finger(3, At(0.5f, 0.5f), TouchPhase::Moved)});
    script.Touches(0.7, {finger(3, At(0.5f, 0.5f), TouchPhase::Ended)});
    script.Touches(0.72, {});
    script.Touches(0.8, {finger(4, At(0.5f, 0.5f), TouchPhase::Began)});
    script.Touches(0.9, {finger(4, At(0.5f, 0.6f), TouchPhase::Moved)});
    script.Touches(1.0, {finger(4, At(0.5f, 0.6f), TouchPhase::Ended)});
    script.Touches(1.02, {});
    script.Run(0.5);
    EXPECT_NEAR(touch->TargetZoom, 0.625f, 1e-4);
    EXPECT_EQ(touch->TargetPan, Vec2(0));  // a pinch does not pan
    script.Run(3);
    EXPECT_NEAR(touch->TargetPan.x, 0, 1e-5);
    EXPECT_NEAR(touch->TargetPan.y, -0.5f, 1e-4);
    EXPECT_NEAR(hub->Zoom, 0.625f, 1e-3);
    EXPECT_EQ(touch->fingerId1, -1);
    EXPECT_EQ(touch->fingerId2, -1);
}

TEST_F(ChaseCameraTest, GesturesWaitWhilePaused) {
    flight->speed = 0;
    Master::SetPaused(true);
    ScriptedInput script(rt);
    script.Drag(0.1, At(0.5f, 0.5f), At(0.7f, 0.5f), 0.3);
    script.Run(1);
    EXPECT_EQ(touch->TargetPan, Vec2(0));
    EXPECT_EQ(hub->PanAngle, Vec2(0));
}
