// Trigger and collision events: who hears them, what they carry, and their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Steps a real Runtime frame by frame and checks which objects hear trigger and collision
// callbacks, with what contents and in what order. A test builds a scene from static ground,
// trigger zones and bodies, and attaches a Listener to the sides it cares about. The listener
// turns callbacks into strings, which the test compares once the frames have run. Frames last kDt,
// so the number of frames run also fixes how many stay events are expected.
constexpr float kDt = 0.02f;

// Writes every event as "Kind:OtherName".
class Listener : public Behaviour {
public:
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        // Copies the whole collision, because the tests read its contacts and velocities after the
        // frames have run, long after the callback's argument is gone.
        lastEnter = c;
    }
    void OnCollisionStay(const Collision& c) override {
        Note("CollisionStay", *c.collider);
        lastStay = c;
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    // The name is the other side's: when Mover enters Zone, the zone's listener notes
    // "TriggerEnter:Mover" and the mover's notes "TriggerEnter:Zone".
    void Note(const char* kind, Collider& other) { events.push_back(std::string(kind) + ":" + other.name()); }

    // The events with consecutive repeats folded: {"A", "B", "B", "C"} -> {"A", "B", "C"}.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        // The number of stay events depends on how long a contact lasts, so folding lets a test
        // compare the order alone. Only neighbours are merged: an enter, exit, enter sequence
        // keeps both enters. The empty check must come first, since back() needs an element.
        for (auto& e : events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }

    std::vector<std::string> events;
    // These keep just the latest event and stay default-constructed until one arrives, so assert
    // the event's count before reading them.
    Collision lastEnter, lastStay;
};

struct PhysicsEventTest : ::testing::Test {
    Runtime rt;

    SceneObject& Ground() {
        SceneObject& g = rt.CreateObject("Ground");
        // Half the box's height below zero puts its top face at y = 0, so a unit box or a ball of
        // radius 0.5 rests with its centre at y = 0.5. It has no Rigidbody.
        g.transform().SetPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return g;
    }
    SceneObject& Zone(const Vec3& at, const Vec3& size) {
        SceneObject& z = rt.CreateObject("Zone");
        z.transform().SetPosition(at);
        auto& box = z.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return z;
    }
};

}  // namespace

TEST_F(PhysicsEventTest, KinematicBodyMovedByCodeRaisesTriggerEvents) {
    SceneObject& zone = Zone({0, 0, 0}, {2, 2, 2});
    auto& zoneEars = zone.AddComponent<Listener>();
    SceneObject& mover = rt.CreateObject("Mover");
    // The ball reaches x = -4.5 and the zone begins at -1, so the first frames must stay silent.
    mover.transform().SetPosition({-5, 0, 0});
    mover.AddComponent<SphereCollider>();
    auto& body = mover.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    auto& moverEars = mover.AddComponent<Listener>();
    rt.Frames(3, kDt);
    EXPECT_TRUE(zoneEars.events.empty());

    mover.transform().SetPosition({0, 0, 0});
    rt.Frame(kDt);
    // One frame after the move there is exactly one enter, with no stay in the same step.
    EXPECT_EQ(zoneEars.events, std::vector<std::string>{"TriggerEnter:Mover"});
    EXPECT_EQ(moverEars.events, std::vector<std::string>{"TriggerEnter:Zone"});
    rt.Frames(3, kDt);
    mover.transform().SetPosition({5, 0, 0});
    rt.Frames(2, kDt);
    EXPECT_EQ(zoneEars.Folded(), (std::vector<std::string>{"TriggerEnter:Mover", "TriggerStay:Mover", "TriggerExit:Mover"}));
    // The frame that finds the overlap gives the enter, the next three give one stay apiece, and
    // the first frame after the move to x = 5 gives the exit instead of a fourth stay.
    EXPECT_EQ(zoneEars.Count("TriggerStay:Mover"), 3);
    EXPECT_EQ(moverEars.Folded(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"}));
}

TEST_F(PhysicsEventTest, TriggersPushNothingAndSolidsCollide) {
    Ground().AddComponent<Listener>();
    // Spans y = 2.5 to 3.5, right in the path of the fall from 6 to the ground.
    Zone({0, 3, 0}, {4, 1, 4});
    SceneObject& ball = rt.CreateObject("Ball");
    ball.transform().SetPosition({0, 6, 0});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    auto& ears = ball.AddComponent<Listener>();
    // Three seconds; the 5.5 m fall takes about 1.06 s, which leaves the rest for settling.
    rt.Frames(150, kDt);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    // The list ends in a stay, so the ball's contact with the ground was never broken while it
    // settled.
    EXPECT_EQ(ears.Folded(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone",
                                                       "CollisionEnter:Ground", "CollisionStay:Ground"}));
    auto& groundEars = *rt.Find("Ground")->GetComponent<Listener>();
    EXPECT_EQ(groundEars.Folded().front(), "CollisionEnter:Ball");
}

TEST_F(PhysicsEventTest, CollisionCarriesTheOtherSideContactsAndRelativeVelocity) {
    SceneObject& ground = Ground();
    ground.SetTag("Deck");
    auto& groundEars = ground.AddComponent<Listener>();
    SceneObject& box = rt.CreateObject("Box");
    // The underside starts at y = 1.5. That fall takes about 0.55 s of the 1.2 s run and ends at
    // about 5.4 m/s.
    box.transform().SetPosition({0, 2, 0});
    box.AddComponent<BoxCollider>();
    auto& body = box.AddComponent<Rigidbody>();
    auto& ears = box.AddComponent<Listener>();
    rt.Frames(60, kDt);

    // Exactly one enter means the box did not bounce off and land again, so lastEnter describes
    // the first impact.
    ASSERT_EQ(ears.Count("CollisionEnter:Ground"), 1);
    const Collision& c = ears.lastEnter;
    EXPECT_EQ(c.sceneObject(), &ground);
    EXPECT_EQ(c.collider->tag(), "Deck");
    // Null because the ground has a collider but no Rigidbody.
    EXPECT_EQ(c.rigidbody.get(), nullptr);
    // The ground comes up at the falling box at about the speed of the fall from 1.5 m.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    // Without a contact the loop below would pass without checking anything.
    ASSERT_GT(c.contactCount(), 0);
    for (auto& p : c.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // from the ground towards the box
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_EQ(p.thisCollider.get(), box.GetComponent<BoxCollider>());
    }
    // The impulse is given as it acts on the listener's own side: the ground pushes the resting
    // box up.
    EXPECT_GT(ears.lastStay.impulse.y, 0);
    // The other side sees the same contact from its end.
    ASSERT_EQ(groundEars.Count("CollisionEnter:Box"), 1);
    EXPECT_EQ(groundEars.lastEnter.rigidbody.get(), &body);
    // Velocity and normal both change sign with the side that listens, while their sizes agree.
    EXPECT_NEAR(groundEars.lastEnter.relativeVelocity.y, -c.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(groundEars.lastEnter.contacts.front().normal.y, -1, 1e-3f);

    // Lifted away by code: the contact ends.
    body.SetUseGravity(false);
    box.transform().SetPosition({0, 10, 0});
    rt.Frames(2, kDt);
    // With gravity off the box stays up there, so no second enter follows the exit.
    EXPECT_EQ(ears.Folded(), (std::vector<std::string>{"CollisionEnter:Ground", "CollisionStay:Ground", "CollisionExit:Ground"}));
    EXPECT_EQ(groundEars.events.back(), "CollisionExit:Box");
}

TEST_F(PhysicsEventTest, EventsReachTheBodysObjectForCollidersOnChildren) {
    Zone({0, 0, 0}, {2, 2, 2});
    SceneObject& craft = rt.CreateObject("Craft");
    craft.transform().SetPosition({-5, 0, 0});
    auto& body = craft.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& craftEars = craft.AddComponent<Listener>();
    SceneObject& probe = craft.CreateChild("Probe");
    probe.transform().SetLocalPosition({1, 0, 0});
    auto& probeCollider = probe.AddComponent<SphereCollider>();
    // Both sides of this pair are triggers, and the overlap is still reported.
    probeCollider.SetTrigger(true);
    auto& probeEars = probe.AddComponent<Listener>();
    // The probe's centre starts at x = -4 and touches the zone at -1.5, which takes about 0.5 s of
    // the 0.6 s run.
    body.SetVelocity({5, 0, 0});
    rt.Frames(30, kDt);
    EXPECT_EQ(probeCollider.attachedRigidbody(), &body);
    // The event goes to the object with the body as well as to the child that carries the
    // collider.
    EXPECT_EQ(craftEars.events.front(), "TriggerEnter:Zone");
    EXPECT_EQ(probeEars.events.front(), "TriggerEnter:Zone");
    EXPECT_EQ(craftEars.Count("TriggerEnter:Zone"), 1);
}

TEST_F(PhysicsEventTest, DisablingOrDestroyingATouchingColliderEndsItsContacts) {
    SceneObject& zone = Zone({0, 0, 0}, {4, 4, 4});
    auto& zoneEars = zone.AddComponent<Listener>();
    // Visitors are kinematic and start inside the zone, so they touch it from the first step and
    // do not fall out. The explicit return type matters: a plain auto would deduce a value instead
    // of a reference.
    auto makeVisitor = [&](const char* name) -> SceneObject& {
        SceneObject& v = rt.CreateObject(name);
        v.AddComponent<SphereCollider>();
        v.AddComponent<Rigidbody>().SetKinematic(true);
        return v;
    };
    SceneObject& a = makeVisitor("A");
    SceneObject& b = makeVisitor("B");
    auto& aEars = a.AddComponent<Listener>();
    rt.Frames(2, kDt);
    ASSERT_EQ(zoneEars.Count("TriggerEnter:A"), 1);
    ASSERT_EQ(zoneEars.Count("TriggerEnter:B"), 1);

    a.GetComponent<SphereCollider>()->SetEnabled(false);
    // No frame has run since the call, so the exits on both sides are raised inside SetEnabled
    // itself.
    EXPECT_EQ(zoneEars.events.back(), "TriggerExit:A");
    EXPECT_EQ(aEars.events.back(), "TriggerExit:Zone");
    rt.Destroy(&b);
    rt.Frame(kDt);
    EXPECT_EQ(zoneEars.Count("TriggerExit:B"), 1);
    // Both visitors are gone by now, so further frames must add neither stays nor repeated exits.
    int before = int(zoneEars.events.size());
    rt.Frames(2, kDt);
    EXPECT_EQ(zoneEars.events.size(), size_t(before));

    // Enabled again, A comes back in; the zone's object going inactive ends it again.
    a.GetComponent<SphereCollider>()->SetEnabled(true);
    // Unlike the exit, the new enter needs a step to find the overlap.
    rt.Frame(kDt);
    EXPECT_EQ(zoneEars.events.back(), "TriggerEnter:A");
    zone.SetActive(false);
    EXPECT_EQ(aEars.events.back(), "TriggerExit:Zone");
}

TEST_F(PhysicsEventTest, DisabledBehavioursHearNothing) {
    Zone({0, 0, 0}, {2, 2, 2});
    SceneObject& v = rt.CreateObject("V");
    v.AddComponent<SphereCollider>();
    v.AddComponent<Rigidbody>().SetKinematic(true);
    auto& ears = v.AddComponent<Listener>();
    // Done before the first frame, so even the first enter goes unheard, although collider and
    // body stay active.
    ears.SetEnabled(false);
    rt.Frames(3, kDt);
    EXPECT_TRUE(ears.events.empty());
}

TEST_F(PhysicsEventTest, TurningATouchingTriggerSolidEndsOneKindOfContactAndBeginsTheOther) {
    SceneObject& zone = Zone({0, 0, 0}, {4, 1, 4});
    auto& zoneEars = zone.AddComponent<Listener>();
    SceneObject& ball = rt.CreateObject("Ball");
    // The ball's underside is at y = 0.4 and the zone's top at 0.5, so they overlap from the
    // start; two frames of falling add about 1 cm.
    ball.transform().SetPosition({0, 0.9f, 0});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    rt.Frames(2, kDt);
    ASSERT_EQ(zoneEars.events.front(), "TriggerEnter:Ball");
    zone.GetComponent<BoxCollider>()->SetTrigger(false);
    // The trigger contact ends within SetTrigger; the solid contact begins in the steps after it.
    EXPECT_EQ(zoneEars.events.back(), "TriggerExit:Ball");
    rt.Frames(2, kDt);
    EXPECT_EQ(zoneEars.Count("CollisionEnter:Ball"), 1);
}

TEST_F(PhysicsEventTest, LoadingAnotherSceneEndsContactsQuietly) {
    Scenes::Register("Test/Pile", [](Scene& scene) {
        SceneObject& g = scene.CreateObject("Ground");
        g.transform().SetPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>().SetSize({10, 1, 10});
        g.AddComponent<Listener>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& b = scene.CreateObject("Box");
            // Boxes 1.5 m apart leave gaps of 0.5 m, so each touches the ground alone and the
            // three boxes make three pairs.
            b.transform().SetPosition({i * 1.5f, 0.5f, 0});
            b.AddComponent<BoxCollider>();
            b.AddComponent<Rigidbody>();
            b.AddComponent<Listener>();
        }
    });
    Scenes::Register("Test/Empty", [](Scene&) {});
    ASSERT_TRUE(rt.LoadSceneImmediate("Test/Pile"));
    rt.Frames(5, kDt);
    // The reference is used on both sides of the scene change, because the system belongs to the
    // runtime and not to the scene.
    auto& world = rt.System<PhysicsWorld>();
    EXPECT_EQ(world.touchingPairCount(), 3);
    ASSERT_TRUE(rt.LoadSceneImmediate("Test/Empty"));
    // Checked before any frame runs: loading itself must have emptied the world.
    EXPECT_EQ(world.touchingPairCount(), 0);
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_EQ(world.colliderCount(), 0);
    rt.Frames(2, kDt);
    // Registration goes through static calls and not through rt, so the names are removed here by
    // hand.
    Scenes::Unregister("Test/Pile");
    Scenes::Unregister("Test/Empty");
}
