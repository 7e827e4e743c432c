// Mission task steps flown in the fixture level: refuelling from the tanker, filming a target
// and identifying targets at night by tapping them on the screen.
#include <memory>
#include <string>

#include "core/TargetTag.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_Refuel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "missions/E767.h"
#include "missions/IdentificationTarget.h"
#include "missions/Refuel.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

constexpr const char* kTexts =
    "key\tenglish\n"
    "msg_refuel\tTanker ahead\n"
    "msg_refueling\tRefuelling\n"
    "taranto06_04\tIdentified:\n";

struct TaskStepsTest : LevelFixture {
    FixtureLevel* level = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load(kTexts));
        FixtureLevel::stepCount = 0;
        level = &Open("0102");
    }
    void TearDown() override {
        Input::Reset();
        LevelFixture::TearDown();
    }
    template <class S>
    S& Add(std::unique_ptr<S> step) {
        S& s = *step;
        level->Steps.push_back(std::move(step));
        return s;
    }
    static std::shared_ptr<TextMessageEntity> Text(const std::string& text) {
        auto m = std::make_shared<TextMessageEntity>();
        m->text = text;
        return m;
    }
    Aircraft& Jet() { return *level->ActiveAircraft; }
    SceneObject& Object(const std::string& name, const Vec3& at) {
        SceneObject& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    // Fixed steps with the vehicle held at a point (it would fly on otherwise).
    void HoldAt(const Vec3& at, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            Jet().SetPosition(at);
            rt.Frame(kStep);
        }
    }
};

// ---- Refuelling ----

TEST_F(TaskStepsTest, RefuelMakesTheTankerOnceAndReleasesTheVehicle12SecondsAfterContact) {
    SceneObject& track = Object("TANKER", Vec3(0, 500, 30000));
    auto& mover = track.AddComponent<E767>();
    mover.Speed = 150;
    mover.SetEnabled(false);
    auto& s = Add(std::make_unique<LevelStep_Refuel>(Text("refuel"), "TANKER"));
    s.Distance = 2000;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    HoldAt(Vec3(0, 500, 0), 1);
    s.StartRefueling();
    EXPECT_FALSE(s.instantiated) << "far away: no tanker yet";
    EXPECT_FALSE(s.refueling) << "no contact before the tanker exists";
    EXPECT_EQ(track.transform().position(), Vec3(0, 500, 30000)) << "the tanker mover waits";

    Jet().transform().SetEulerAngles(Vec3(0, 90, 0));
    HoldAt(Vec3(0, 500, 28500), 0.1f);
    ASSERT_TRUE(s.instantiated);
    ASSERT_TRUE(s.E767);
    EXPECT_EQ(s.E767->transform().parent(), &track.transform());
    EXPECT_TRUE(mover.enabled());
    EXPECT_NEAR(track.transform().eulerAngles().y, 90, 0.5f) << "the tanker takes the player's course";
    EXPECT_TRUE(Jet().RefuelEnabled()) << "probe out";

    // Leaving and coming back makes no second tanker.
    HoldAt(Vec3(0, 500, 0), 0.5f);
    HoldAt(Vec3(0, 500, 28500), 0.5f);
    EXPECT_EQ(track.transform().childCount(), 1);
    EXPECT_GT(track.transform().position().x, 100) << "the tanker flies east at its speed";

    Refuel* contact = s.E767->GetComponentInChildren<Refuel>();
    ASSERT_NE(contact, nullptr);
    Jet().FuelLeft = 100;
    contact->Contact(Jet().sceneObject());
    EXPECT_TRUE(s.refueling);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    EXPECT_FLOAT_EQ(Jet().Velocita, 150);

    Seconds(11.8f);
    EXPECT_EQ(level->CurrentStep, &s);
    EXPECT_EQ(Jet().Stato, eAereoState::REFUELING);
    Seconds(0.4f);
    EXPECT_EQ(level->CurrentStepIndex, 1);
    EXPECT_EQ(Jet().Stato, eAereoState::INVOLO);
    EXPECT_FLOAT_EQ(Jet().FuelLeft, Jet().InitialFuel);
}

// ---- Reconnaissance filming ----

TEST_F(TaskStepsTest, ReconnaissanceAddsUpTheTimeFilmedInsideTheDistance) {
    const Vec3 target(0, 0, 40000);
    Object("SHIP", target);
    auto& s = Add(std::make_unique<LevelStep_Recoinssance>(Text("film"), "SHIP"));
    s.Distance = 1000;
    Add(std::make_unique<FixtureStep>());
    Fly(*level);

    const Vec3 near = target + Vec3(0, 300, -500), far = target + Vec3(0, 300, -5000);
    HoldAt(near, 6);
    EXPECT_TRUE(level->Recording);
    EXPECT_NEAR(s.RecoinssanceTimeLeft, 4, 0.05f);
    HoldAt(far, 5);
    EXPECT_FALSE(level->Recording) << "out of range the camera stops";
    EXPECT_NEAR(s.RecoinssanceTimeLeft, 4, 0.05f) << "the time filmed stays counted";
    HoldAt(near, 3.8f);
    EXPECT_FALSE(s.Accomplished);
    HoldAt(near, 0.3f);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_FALSE(level->Recording);
    EXPECT_EQ(level->CurrentStepIndex, 1);
}

// ---- Night identification ----

struct NightVisionTest : TaskStepsTest {
    Vec3 hold{0, 500, 0};
    Camera* camera = nullptr;

    void StartNight() {
        Fly(*level);
        HoldAt(hold, 1);  // the chase camera settles behind the held vehicle
        camera = level->MainCamera ? level->MainCamera->GetComponentInChildren<Camera>() : nullptr;
        ASSERT_NE(camera, nullptr);
    }
    // A point ahead of the camera, sideways by a fraction of the distance.
    Vec3 Ahead(float side) const {
        const Transform& c = camera->transform();
        return c.position() + c.forward() * 300.0f + c.right() * (300.0f * side);
    }
    Vec2 Viewport(const Vec3& world) const {
        const Vec3 p = camera->WorldToViewportPoint(world);
        return Vec2(p.x, p.y);
    }
    // One press of the primary button (or one touch) at a point in screen fractions.
    void Tap(const Vec2& at) {
        const Vec2 pixels(at.x * Screen::width, at.y * Screen::height);
        if (Master::InputKeyboard()) {
            Input::SetMousePosition(pixels);
            Input::SetMouseButton(0, true);
        } else {
            Touch t;
            t.position = pixels;
            Input::SetTouches({t});
        }
        HoldAt(hold, kStep);
        Input::SetMouseButton(0, false);
        Input::SetTouches({});
        HoldAt(hold, kStep);
    }
    IdentificationTarget& Target(const std::string& id) {
        SceneObject& o = Object(id, Vec3(0, -1000, 0));
        auto& t = o.AddComponent<IdentificationTarget>();
        t.ID = id;
        return t;
    }
};

TEST_F(NightVisionTest, OnlyANearTapOnATargetInFrontStartsItsFilm) {
    IdentificationTarget& behind = Target("BEHIND");
    IdentificationTarget& front = Target("FRONT");
    front.sceneObject().AddComponent<TargetTag>().Name = "FRONT";
    auto& s = Add(std::make_unique<LevelStep_NightVisionRec>(Text("identify"), ""));
    s.AddIndentificationTarget(&behind.sceneObject());
    s.AddIndentificationTarget(&front.sceneObject());
    s.AddIndentificationTarget(&Object("UNMARKED", Vec3(0)));  // no marker: left out
    EXPECT_EQ(s.targets.size(), 2u);
    Add(std::make_unique<FixtureStep>());
    StartNight();

    // Straight behind the camera a point projects onto the middle of the screen, mirrored.
    const Transform& c = camera->transform();
    behind.transform().SetPosition(c.position() - c.forward() * 300.0f);
    front.transform().SetPosition(Ahead(0.2f));
    Tap(Viewport(behind.transform().position()));
    EXPECT_FALSE(s.recording) << "a target behind the camera cannot be chosen";
    Tap(Viewport(front.transform().position()) + Vec2(0.08f, 0));
    EXPECT_FALSE(s.recording) << "0.08 of the screen away from every target";

    Tap(Viewport(front.transform().position()) + Vec2(0.02f, 0.02f));
    ASSERT_TRUE(s.recording);
    EXPECT_EQ(s.currentIdentificationTarget.get(), &front);
    EXPECT_EQ(s.TargetGO.get(), &front.sceneObject());
    EXPECT_TRUE(level->Recording);
    EXPECT_EQ(TargetTag::Find("FRONT"), nullptr) << "the chosen target leaves navigation";

    // A tap on another target while filming is ignored.
    behind.transform().SetPosition(Ahead(-0.2f));
    Tap(Viewport(behind.transform().position()));
    EXPECT_EQ(s.currentIdentificationTarget.get(), &front);
    HoldAt(hold, 10);
    EXPECT_TRUE(front.Identified);
    EXPECT_FALSE(s.recording);
    EXPECT_FALSE(level->Recording);
    EXPECT_FALSE(behind.Identified);
    EXPECT_EQ(level->CurrentStepIndex, 0);

    Tap(Viewport(behind.transform().position()));
    EXPECT_EQ(s.currentIdentificationTarget.get(), &behind);
    HoldAt(hold, 10.2f);
    EXPECT_TRUE(behind.Identified);
    EXPECT_TRUE(s.Accomplished);
    EXPECT_EQ(level->CurrentStepIndex, 1);
}

}  // namespace
