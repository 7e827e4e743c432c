// The object model and the frame: hook order, enabling, time scale, delayed calls,
// routines, messages, destruction, templates, scenes and finding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Drives a Runtime by hand, frame by frame with chosen time steps, and checks what its behaviours
// saw. Recorder writes its lifecycle hooks into this shared list and counts its per-frame hooks,
// while Waiter supplies routines and a message to call. Each test gets a fresh Runtime from the
// fixture, and objects are created, changed or destroyed between frames. Destruction and scene
// loads take effect only at the end of a frame, so many checks come in pairs, before and after
// one.
std::vector<std::string> g_calls;

// Lifecycle hooks are logged as "id.Hook" so their order can be compared; the per-frame hooks are
// only counted, which keeps the log short.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override { ++lates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { g_calls.push_back(id_ + "." + what); }

    int fixed = 0, updates = 0, lates = 0;
    // Off by default, so that g_calls.back() still shows the last lifecycle hook after a frame has
    // run.
    bool logUpdates = false;
    std::string id_;
};

struct RuntimeTest : ::testing::Test {
    // The list outlives each fixture, and entries from an earlier test would break the whole-list
    // comparisons.
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};

}  // namespace

TEST_F(RuntimeTest, TemplateHooksRunOnceTheWholeTemplateIsBuilt) {
    Templates::Register("Test/Pair", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        root.CreateChild("Child").AddComponent<Recorder>("child");
        // Pushed last in the builder: any hook run directly by AddComponent would show up ahead of
        // it.
        g_calls.push_back("built");
    });
    SceneObject* o = rt.Instantiate("Test/Pair", Vec3(1, 2, 3), kIdentity);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Pair");
    EXPECT_EQ(o->transform().position(), Vec3(1, 2, 3));
    // Each behaviour gets Awake and OnEnable as a pair, root before child, rather than all Awakes
    // first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    // The fixed step is 0.02 s, so this frame holds exactly one FixedUpdate and one Update. Start
    // waits for the frame; Instantiate does not run it.
    rt.Frame(0.02f);
    EXPECT_EQ(g_calls.back(), "child.Start");
    EXPECT_EQ(o->GetComponent<Recorder>()->updates, 1);
    EXPECT_EQ(o->GetComponent<Recorder>()->fixed, 1);
    // The template registry is static and outlives the Runtime, so the name has to be removed by
    // hand.
    Templates::Unregister("Test/Pair");
}

TEST_F(RuntimeTest, InactiveTemplateWaitsForItsActivation) {
    Templates::Register("Test/Sleeper", [](SceneObject& root) {
        root.AddComponent<Recorder>("s");
        // Deactivating after AddComponent is early enough, because hooks wait until the builder
        // returns.
        root.SetActive(false);
    });
    SceneObject* o = rt.Instantiate("Test/Sleeper");
    rt.Frames(3, 0.02f);
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    // Both hooks run inside SetActive itself, before any frame; only Start is left for the next
    // one.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    rt.Frame(0.02f);
    EXPECT_EQ(g_calls.back(), "s.Start");
    o->SetActive(false);
    EXPECT_EQ(g_calls.back(), "s.OnDisable");
    Templates::Unregister("Test/Sleeper");
}

TEST_F(RuntimeTest, UnknownTemplateIsNullNotACrash) { EXPECT_EQ(rt.Instantiate("Nope/Nothing"), nullptr); }

TEST_F(RuntimeTest, DisablingStopsUpdatesAndInactiveParentsStopChildren) {
    SceneObject& parent = rt.CreateObject("P");
    auto& r = parent.CreateChild("C").AddComponent<Recorder>();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(r.updates, 2);
    r.SetEnabled(false);
    rt.Frames(2, 0.02f);
    EXPECT_EQ(r.updates, 2);
    r.SetEnabled(true);
    parent.SetActive(false);
    // The child was never deactivated and its behaviour is enabled again, so the parent alone
    // holds it back.
    EXPECT_FALSE(r.sceneObject().activeInHierarchy());
    rt.Frames(2, 0.02f);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(r.fixed, 2);
    parent.SetActive(true);
    rt.Frame(0.02f);
    EXPECT_EQ(r.updates, 3);
}

TEST_F(RuntimeTest, FixedStepsFollowTheAccumulator) {
    auto& r = rt.CreateObject("A").AddComponent<Recorder>();
    rt.Frame(0.05f);  // two steps, 0.01 carried over
    EXPECT_EQ(r.fixed, 2);
    // The 0.01 carried over plus this 0.01 makes one full step of 0.02.
    rt.Frame(0.01f);
    EXPECT_EQ(r.fixed, 3);
    rt.Frame(0.005f);
    EXPECT_EQ(r.fixed, 3);
    // Update and LateUpdate run once per frame whatever its length, even in the last frame, whose
    // 0.005 s is too short for a fixed step.
    EXPECT_EQ(r.updates, 3);
    EXPECT_EQ(r.lates, 3);
}

namespace {
class Waiter : public Behaviour {
public:
    void Awake() override {
        // Invoke, InvokeRepeating and SendMessage all find their target through this registered
        // name, not through a method called Tick.
        AnswerMessage("Tick", [this] { ++ticks; });
    }
    // The parameter is copied into the coroutine frame and survives the wait, but scaledDone is
    // written through this, so the behaviour must still exist on resuming.
    Routine Scaled(double s) {
        co_await WaitForSeconds(s);
        scaledDone = true;
    }
    Routine Real(double s) {
        co_await WaitForSecondsRealtime(s);
        realDone = true;
    }
    Routine Counting() {
        // Never finishes by itself; it ends only when the runtime drops it. The count shows how
        // often it was resumed, plus one for the first pass.
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }
    int ticks = 0, count = 0;
    bool scaledDone = false, realDone = false;
};
}  // namespace

TEST_F(RuntimeTest, TimeScaleZeroFreezesFixedStepsWaitsAndInvokesButNotRealTime) {
    auto& w = rt.CreateObject("W").AddComponent<Waiter>();
    auto& r = w.sceneObject().AddComponent<Recorder>();
    rt.SetTimeScale(0);
    w.StartCoroutine(w.Scaled(0.1));
    w.StartCoroutine(w.Real(0.1));
    w.Invoke("Tick", 0.1f);
    // 20 frames of 0.02 s are 0.4 s of real time, well past the 0.1 s waits, while scaled time
    // stands still.
    rt.Frames(20, 0.02f);
    EXPECT_EQ(r.fixed, 0);
    EXPECT_EQ(r.updates, 20);
    EXPECT_FALSE(w.scaledDone);
    EXPECT_TRUE(w.realDone);
    EXPECT_EQ(w.ticks, 0);
    EXPECT_DOUBLE_EQ(rt.time(), 0);
    rt.SetTimeScale(1);
    // The waits were frozen, not dropped: 6 frames give 0.12 s of scaled time, enough for both to
    // finish.
    rt.Frames(6, 0.02f);
    EXPECT_TRUE(w.scaledDone);
    EXPECT_EQ(w.ticks, 1);
    EXPECT_GT(r.fixed, 0);
}

TEST_F(RuntimeTest, ZeroSecondWaitResumesOnALaterFrame) {
    auto& w = rt.CreateObject("W").AddComponent<Waiter>();
    w.StartCoroutine(w.Scaled(0));
    // Even a wait of zero seconds suspends, so the line after co_await must not have run inside
    // StartCoroutine.
    EXPECT_FALSE(w.scaledDone);
    rt.Frame(0.0f);  // no time passes, but the next frame comes
    EXPECT_TRUE(w.scaledDone);
}

TEST_F(RuntimeTest, RoutinesDieWithTheirBehaviourAndStopWhenTheObjectGoesInactive) {
    SceneObject& o = rt.CreateObject("W");
    auto& w = o.AddComponent<Waiter>();
    RoutineHandle h = w.StartCoroutine(w.Counting());
    // The body runs up to its first co_await inside StartCoroutine, so the count is 1 before any
    // frame. Three frames then bring it to 4.
    EXPECT_EQ(w.count, 1);
    rt.Frames(3, 0.02f);
    EXPECT_EQ(w.count, 4);
    EXPECT_TRUE(h.running());
    o.SetActive(false);
    EXPECT_FALSE(h.running());
    // Deactivation ended the routine for good: activating the object again does not resume it, and
    // the count stays at 4.
    o.SetActive(true);
    rt.Frames(3, 0.02f);
    EXPECT_EQ(w.count, 4);
    RoutineHandle again = w.StartCoroutine(w.Counting());
    rt.Destroy(&o);
    rt.Frame(0.02f);
    // The handle may still be asked after its behaviour is gone; o and w may not be used past this
    // frame.
    EXPECT_FALSE(again.running());
}

TEST_F(RuntimeTest, RepeatingInvokeAndCancel) {
    auto& w = rt.CreateObject("W").AddComponent<Waiter>();
    w.InvokeRepeating("Tick", 0.1f, 0.2f);
    rt.Frames(5, 0.02f);  // t = 0.10
    EXPECT_EQ(w.ticks, 1);
    rt.Frames(21, 0.02f);  // t = 0.52: 0.3 and 0.5
    EXPECT_EQ(w.ticks, 3);
    EXPECT_TRUE(w.IsInvoking("Tick"));
    w.CancelInvoke("Tick");
    EXPECT_FALSE(w.IsInvoking("Tick"));
    // These frames run from 0.52 to 0.92 s, past the calls that would have been due at 0.7 and
    // 0.9.
    rt.Frames(20, 0.02f);
    EXPECT_EQ(w.ticks, 3);
}

TEST_F(RuntimeTest, SendMessageReachesEveryAnsweringBehaviourAndNeedsNone) {
    SceneObject& o = rt.CreateObject("M");
    auto& a = o.AddComponent<Waiter>();
    auto& b = o.AddComponent<Waiter>();
    o.AddComponent<Recorder>();
    // The result is the number of behaviours that answered: both Waiters, but not the Recorder,
    // which registers no answer.
    EXPECT_EQ(o.SendMessage("Tick"), 2);
    EXPECT_EQ(a.ticks + b.ticks, 2);
    EXPECT_EQ(o.SendMessage("NobodyAnswers"), 0);
    std::string got;
    // any_cast needs the exact stored type. The sender therefore wraps its text in std::string; a
    // bare literal would be stored as const char* and the cast would throw.
    a.AnswerMessage("Name", [&](const MessageArg& arg) { got = std::any_cast<std::string>(arg); });
    o.SendMessage("Name", std::string("payload"));
    EXPECT_EQ(got, "payload");
}

TEST_F(RuntimeTest, HandlesReadNullAfterTheEndOfFrameDestruction) {
    SceneObject& o = rt.CreateObject("D");
    auto& r = o.AddComponent<Recorder>("d");
    o.CreateChild("Kid");
    // The handles are taken before Destroy because the plain references dangle once the frame
    // ends, while a Ref then tests false.
    Ref<SceneObject> obj(&o);
    Ref<Recorder> comp(&r);
    Ref<SceneObject> kid(o.FindChild("Kid"));
    rt.Destroy(&o);
    EXPECT_TRUE(obj);  // still there until the frame ends
    rt.Frame(0.02f);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(kid);
    EXPECT_EQ(g_calls.back(), "d.OnDestroy");
}

TEST_F(RuntimeTest, DestroyingAComponentLeavesItsObject) {
    SceneObject& o = rt.CreateObject("D");
    Ref<Recorder> r(&o.AddComponent<Recorder>());
    // Passing a component removes just that component, so o is still valid for the check below.
    rt.Destroy(r.get());
    rt.Frame(0.02f);
    EXPECT_FALSE(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, FindingByNamePathTagAndType) {
    SceneObject& group = rt.CreateObject("CameraGroup");
    SceneObject& cam = group.CreateChild("MainCamera");
    cam.SetTag("MainCamera");
    SceneObject& hidden = group.CreateChild("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    // A path is followed from the top object down, but a bare name also finds nested objects. This
    // global Find skips inactive ones, while FindPath from a known parent sees them.
    EXPECT_EQ(rt.Find("CameraGroup/MainCamera"), &cam);
    EXPECT_EQ(rt.Find("MainCamera"), &cam);
    EXPECT_EQ(rt.Find("Hidden"), nullptr);
    EXPECT_EQ(group.FindPath("Hidden"), &hidden);
    EXPECT_EQ(group.FindInDescendants("Hidden", false), nullptr);
    EXPECT_EQ(rt.FindWithTag("MainCamera"), &cam);
    EXPECT_EQ(rt.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(rt.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_NE(group.GetComponentInChildren<Recorder>(true), nullptr);
    // The search upwards starts at the object itself, and here it works although the object is
    // inactive.
    EXPECT_EQ(hidden.GetComponentInParent<Recorder>(), hidden.GetComponent<Recorder>());
}

TEST_F(RuntimeTest, SceneLoadHappensAtTheFrameEndAndKeepsPersistentObjects) {
    Scenes::Register("Test/Next", [](Scene& s) { s.CreateObject("Fresh").AddComponent<Recorder>("fresh"); });
    // Held through a Ref because the scene change destroys it; the keeper survives, so a plain
    // reference is enough there.
    Ref<SceneObject> gone(&rt.CreateObject("Old"));
    SceneObject& keeper = rt.CreateObject("Keeper");
    rt.DontDestroyOnLoad(keeper);
    std::string loaded;
    rt.sceneLoaded.Subscribe([&](const std::string& n) { loaded = n; });
    rt.LoadScene("Test/Next");
    EXPECT_TRUE(gone);
    // The first frame ends with the load, and the second gives the new scene its first 0.02 s,
    // which timeSinceLevelLoad reports below.
    rt.Frames(2, 0.02f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(loaded, "Test/Next");
    EXPECT_EQ(rt.scene().name(), "Test/Next");
    EXPECT_NE(rt.Find("Keeper"), nullptr);
    EXPECT_NE(rt.Find("Fresh"), nullptr);
    EXPECT_NEAR(rt.timeSinceLevelLoad(), 0.02, 1e-6);
    Scenes::Unregister("Test/Next");
}

namespace {
// Leaves debris behind when it goes, as wrecks do.
class Spawner : public Behaviour {
public:
    void OnDestroy() override {
        // Each round adds an object and a behaviour while the runtime is in the middle of tearing
        // others down, so its lists grow during their own cleanup.
        for (int i = 0; i < 40; ++i)
            Runtime::Current().CreateObject("Debris").AddComponent<Recorder>("debris");
    }
};
}  // namespace

TEST_F(RuntimeTest, ObjectsMadeByDestroyHooksDuringASceneChangeAreNotLeftListed) {
    Scenes::Register("Test/Empty", [](Scene&) {});
    rt.CreateObject("Wreck").AddComponent<Spawner>();
    rt.CreateObject("Other").AddComponent<Recorder>("other");
    rt.LoadScene("Test/Empty");
    rt.Frames(3, 0.02f);  // the debris went with the old scene: nothing of it may run
    // A count of zero covers the old Recorder, the Spawner and all 40 debris behaviours.
    EXPECT_EQ(rt.behaviourCount(), 0u);
    EXPECT_EQ(rt.Find("Debris"), nullptr);
    rt.CreateObject("Last").AddComponent<Spawner>();  // and again when the runtime itself goes
    Scenes::Unregister("Test/Empty");
}

TEST_F(RuntimeTest, ManyBehavioursDestroyedInOneFrameLeaveTheRestRunning) {
    std::vector<Recorder*> keep;
    for (int i = 0; i < 300; ++i) {
        auto& o = rt.CreateObject("O" + std::to_string(i));
        auto& r = o.AddComponent<Recorder>();
        // Every third object goes, 100 of 300, which leaves 200. Destroy only marks it here, so
        // the behaviour is still listed until the frame ends.
        if (i % 3 == 0)
            rt.Destroy(&o);
        else
            keep.push_back(&r);
    }
    rt.Frame(0.02f);
    EXPECT_EQ(rt.behaviourCount(), 200u);
    rt.Destroy(&keep.front()->sceneObject());
    rt.Frame(0.02f);
    EXPECT_EQ(rt.behaviourCount(), 199u);
    // The last survivor was updated once in each of the two frames: removals ahead of it made it
    // neither miss an update nor get a second one.
    EXPECT_EQ(keep.back()->updates, 2);
}

TEST_F(RuntimeTest, EndlessTimesNeverStallTheLoop) {
    auto& r = rt.CreateObject("A").AddComponent<Recorder>();
    rt.SetTimeScale(std::numeric_limits<float>::infinity());
    rt.SetMaximumDeltaTime(std::numeric_limits<float>::infinity());  // refused
    rt.Frame(0.02f);
    // The infinite scale is held to at most 100. At 100, a frame of 0.02 s becomes 2 s of game
    // time, which is 100 fixed steps.
    EXPECT_EQ(r.fixed, 100);
    EXPECT_LE(rt.timeScale(), 100.0f);
    rt.SetTimeScale(1);
    rt.Frame(std::numeric_limits<float>::infinity());  // a broken clock counts as no time
    EXPECT_TRUE(std::isfinite(rt.unscaledTime()));
    // The frame with infinite time still counts as a frame, so Update runs a second time.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(RuntimeTest, SetParentKeepsOrDropsTheWorldPose) {
    SceneObject& a = rt.CreateObject("A");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    SceneObject& b = rt.CreateObject("B");
    b.transform().SetPosition({10, 0, 5});
    b.transform().SetParent(&a.transform(), true);
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(10, 0, 5)), 0, 1e-4);
    // Turned by 90 degrees, the parent's right axis points along world -z, so an offset of 5 along
    // world +z reads as -5 on local x.
    EXPECT_NEAR(glm::distance(b.transform().localPosition(), Vec3(-5, 0, 0)), 0, 1e-4);
    SceneObject& c = rt.CreateObject("C");
    c.transform().SetLocalPosition({0, 0, 1});
    c.transform().SetParent(&a.transform(), false);
    // Here the local position stays and the world one changes: (0, 0, 1) is turned to +x and added
    // to the parent's 10, giving 11.
    EXPECT_NEAR(glm::distance(c.transform().position(), Vec3(11, 0, 0)), 0, 1e-4);
    a.transform().SetParent(&c.transform());  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(RuntimeTest, TransformLookAtAndRotateAround) {
    SceneObject& o = rt.CreateObject("O");
    o.transform().LookAt(Vec3(5, 0, 0));
    EXPECT_NEAR(o.transform().eulerAngles().y, 90, 1e-3);
    o.transform().SetPosition({1, 0, 0});
    o.transform().RotateAround(Vec3(0), Vec3s::up, 90);
    // A positive turn about up goes the same way as yaw, from +z to +x and from +x to -z.
    EXPECT_NEAR(glm::distance(o.transform().position(), Vec3(0, 0, -1)), 0, 1e-4);
}

namespace {
// Systems whose frame start makes further systems, as a click makes the audio system.
template <int N>
struct Spawning : engine::RuntimeSystem {
    int starts = 0;
    void FrameStart() override {
        ++starts;
        // Each N is a separate type and so a separate system, created one after another. The
        // constexpr test stops the chain at 12; an ordinary if would make the compiler instantiate
        // the template without end.
        if constexpr (N < 12) engine::Runtime::Current().System<Spawning<N + 1>>();
    }
};
}  // namespace

TEST_F(RuntimeTest, ASystemMadeInAnotherSystemsHookLeavesTheFrameWhole) {
    rt.System<Spawning<0>>();
    // If each new system first runs in the frame after its creation, number 12 starts in frame 13,
    // so 14 frames leave one to spare.
    for (int i = 0; i < 14; ++i) rt.Frame(0.02f);
    EXPECT_EQ(rt.System<Spawning<0>>().starts, 14);
    // Asking for a system creates it when it is absent, so only a start count of at least 1 proves
    // that the chain reached it.
    EXPECT_GE(rt.System<Spawning<12>>().starts, 1);
}
