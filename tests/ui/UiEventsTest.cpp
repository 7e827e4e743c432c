// Pointer routing: press, click, double click, drags, drops, hover, forwarding, multi-touch and
// objects destroyed mid-gesture.
#include "ui/UiFixture.h"

using namespace engine;

namespace {
// Answers the named notifications and keeps a log of "name:object[:finger]".
class Recorder : public Behaviour {
public:
    // Listen sets this before it registers a handler, and the handlers use it without a null
    // check. The vector belongs to the fixture, so one log keeps the order of notifications across
    // several widgets.
    std::vector<std::string>* log = nullptr;
    // Copied into each event after it is logged, so a test can flip it between two pointer calls.
    // While it is false, an event ends at this object.
    bool forward = false;
    void Listen(std::vector<std::string>& into, std::initializer_list<const char*> names) {
        log = &into;
        for (const char* n : names)
            AnswerMessage(n, [this, name = std::string(n)](const MessageArg& a) {
                UiEvent* e = UiEvent::From(a);
                std::string entry = name + ":" + sceneObject().name();
                // The state is added because these two notifications come in pairs: one with state
                // true at the start and one with false at the end. A missing event also logs as
                // ":0".
                if (name == "OnPress" || name == "OnHover") entry += e && e->state ? ":1" : ":0";
                // Only touches get a finger suffix. A mouse drag logs plain "OnDrag:Card", while
                // finger 1 logs "OnDrag:Map:1", and the tests below match these strings exactly.
                if (name == "OnDrag" && e && e->fingerId >= 0) entry += ":" + std::to_string(e->fingerId);
                if (name == "OnDrop" && e && e->dragged) entry += ":" + e->dragged->name();
                log->push_back(entry);
                if (e) e->forward = forward;
            });
    }
};
}  // namespace

class EventsTest : public UiFixture {
protected:
    // Builds a widget that can be picked, which needs hitArea, and that answers all the
    // notifications the tests count. A notification left out of this list would pass up to the
    // parent and be missing from the log.
    Widget& Target(const std::string& name, Vec2 size, Vec2 pos, SceneObject* parent = nullptr) {
        Widget& w = Add(name, size, pos, parent);
        w.hitArea = true;
        w.sceneObject().AddComponent<Recorder>().Listen(
            log, {"OnPress", "OnRelease", "OnClick", "OnDoubleClick", "OnDragStart", "OnDrag", "OnDragEnd", "OnDrop",
                  "OnHover", "OnScroll"});
        return w;
    }
    std::vector<std::string> log;
    static constexpr int kMouse = UiEvent::kMouseFinger;
};

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
    Target("A", {100, 100}, {-100, 0});
    Target("B", {100, 100}, {100, 0});
    ui().PointerDown(kMouse, Px({-100, 0}));
    ui().PointerUp(kMouse, Px({-100, 0}));
    // The whole log is compared, so this fixes the order too: the press ends first, then the
    // release arrives, then the click.
    EXPECT_EQ(log, (std::vector<std::string>{"OnPress:A:1", "OnPress:A:0", "OnRelease:A", "OnClick:A"}));
    log.clear();
    // Pressed on A, released on B after a short move: no click, and B hears nothing.
    ui().dragThreshold = 1000;
    // The two widgets are 200 units apart, which is 187.5 px. With the threshold raised to 1000 px
    // no drag starts, so the missing click is due to the release landing on another widget.
    ui().PointerDown(kMouse, Px({-100, 0}));
    ui().PointerUp(kMouse, Px({100, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"OnPress:A:1", "OnPress:A:0", "OnRelease:A"}));
}

TEST_F(EventsTest, TwoQuickClicksMakeADoubleClickOnRealTime) {
    Target("A", {100, 100}, {0, 0});
    auto click = [&] {
        ui().PointerDown(kMouse, Px({0, 0}));
        ui().PointerUp(kMouse, Px({0, 0}));
    };
    rt.SetTimeScale(0);  // real time counts, not game time
    // The second click follows 0.1 s after the first and pairs with it. The third comes a further
    // 1.0 s later, too late to pair, so the count stays at one.
    click();
    rt.Frame(0.1f);
    click();
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDoubleClick:A"), 1);
    rt.Frame(1.0f);
    click();
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDoubleClick:A"), 1);
}

TEST_F(EventsTest, DragStartsPastTheThresholdAndDropsOnTheWidgetBelow) {
    Target("Card", {100, 100}, {-200, 0});
    Target("Slot", {100, 100}, {200, 0});
    ui().PointerDown(kMouse, Px({-200, 0}));
    ui().PointerMove(kMouse, Px({-200, 0}) + Vec2(3, 0));  // under the 6 px threshold
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDragStart:Card"), 0);
    // The pointer is now 187.5 px from the press, far past the threshold, so the drag starts here.
    ui().PointerMove(kMouse, Px({0, 0}));
    ui().PointerUp(kMouse, Px({200, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDragStart:Card"), 1);
    // One drag comes from the move to the centre. The other comes from the release, which lands
    // 187.5 px further on without a move of its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDrag:Card"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDragEnd:Card"), 1);
    // The drop is sent to the widget under the pointer at release, and the last part of the entry
    // names the widget that was dragged.
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDrop:Slot:Card"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:Card"), 0);  // a drag never clicks
}

TEST_F(EventsTest, EventsStopAtTheFirstAnswerUnlessItForwards) {
    Widget& outer = Target("Outer", {300, 300}, {0, 0});
    Widget& inner = Target("Inner", {100, 100}, {0, 0}, &outer.sceneObject());
    SceneObject& plain = inner.sceneObject().CreateChild("Plain");  // no handler: passes up
    Widget& leaf = plain.AddComponent<Widget>();
    // The leaf can be picked but has no Recorder, so a press on it has to climb through its
    // parents to find an answer.
    leaf.hitArea = true;
    leaf.size = {50, 50};
    ui().PointerDown(kMouse, Px({0, 0}));
    // Outer is missing although it lies under the pointer as well: Inner answered with forward
    // false.
    EXPECT_EQ(log, (std::vector<std::string>{"OnPress:Inner:1"}));
    log.clear();
    // Changed while the pointer is still down, so the notifications of the release climb on from
    // Inner to Outer.
    inner.sceneObject().GetComponent<Recorder>()->forward = true;
    ui().PointerUp(kMouse, Px({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:Inner"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:Outer"), 1);
}

TEST_F(EventsTest, HoverEntersAndLeavesAndScrollReachesTheWidgetUnderTheMouse) {
    Target("A", {100, 100}, {0, 0});
    ui().PointerMove(kMouse, Px({0, 0}));
    // Still inside A, which reaches 50 units from its centre, so no second enter is logged. The
    // move to 300 leaves it.
    ui().PointerMove(kMouse, Px({10, 0}));
    ui().PointerMove(kMouse, Px({300, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"OnHover:A:1", "OnHover:A:0"}));
    // Scroll goes by the point it is given. The pointer was last moved to 300, off the widget, yet
    // this call reaches A and the next one reaches nothing.
    ui().Scroll(Px({0, 0}), 2);
    ui().Scroll(Px({300, 0}), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnScroll:A"), 1);
}

TEST_F(EventsTest, TwoFingersDragTheSameWidgetForAPinch) {
    Target("Map", {600, 400}, {0, 0});
    ui().PointerDown(1, Px({-50, 0}));
    ui().PointerDown(2, Px({50, 0}));
    // Each finger moves 100 units, or 93.75 px, so both pass the drag threshold on their own.
    ui().PointerMove(1, Px({-150, 0}));
    ui().PointerMove(2, Px({150, 0}));
    // A fatal check, because at() below throws for a finger that is not tracked.
    ASSERT_EQ(ui().fingers().size(), 2u);
    float spread = glm::distance(ui().fingers().at(1).position, ui().fingers().at(2).position);
    // The fingers end 300 units apart and their positions are in pixels: 300 * 0.9375 = 281.25.
    EXPECT_NEAR(spread, 300 * (720 / 768.0f), 0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDrag:Map:1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDrag:Map:2"), 1);
    ui().PointerUp(1, Px({-150, 0}), true);  // a cancelled touch: no drop, no click
    ui().PointerUp(2, Px({150, 0}));
    EXPECT_TRUE(ui().fingers().empty());
    // The single drop comes from finger 2. Map is both the dragged widget and the one under the
    // pointer, so it is named twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDrop:Map:Map"), 1);
}

TEST_F(EventsTest, AWidgetDestroyedMidGestureIsSkipped) {
    Widget& a = Target("A", {100, 100}, {0, 0});
    ui().PointerDown(kMouse, Px({0, 0}));
    rt.Destroy(&a.sceneObject());
    // Destruction takes effect with the frame, so the reference a must not be used after this
    // line.
    rt.Frame(0.02f);  // now it is gone
    ui().PointerMove(kMouse, Px({100, 0}));
    ui().PointerUp(kMouse, Px({0, 0}));
    // The press is the only entry: neither the move nor the release is delivered once the object
    // is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"OnPress:A:1"}));

    // A handler destroying its own object and the one after it within one routing.
    Widget& b = Target("B", {100, 100}, {0, 0});
    SceneObject& bo = b.sceneObject();
    // The handler holds bo by reference, which is valid only until the next frame removes the
    // object.
    bo.GetComponent<Recorder>()->AnswerMessage("OnClick", [this, &bo](const MessageArg&) {
        log.push_back("destroying");
        rt.Destroy(&bo);
    });
    ui().PointerDown(kMouse, Px({0, 0}));
    ui().PointerUp(kMouse, Px({0, 0}));
    // Without this frame the object could still be there for the second click, and the handler
    // would run again.
    rt.Frame(0.02f);
    ui().PointerDown(kMouse, Px({0, 0}));
    ui().PointerUp(kMouse, Px({0, 0}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroying"), 1);
}

TEST_F(EventsTest, TheInputFacadeDrivesMouseAndTouches) {
    Target("A", {100, 100}, {0, 0});
    // SetUp turns this off so that the other tests can call the pointer functions directly. Here
    // each frame has to read Input itself.
    ui().readInput = true;
    Input::SetMousePosition(Px({0, 0}));
    Input::SetMouseButton(0, true);
    // The button must be held through one frame and released before the next, since a change made
    // and undone between two frames would not be seen.
    rt.Frame(0.02f);
    Input::SetMouseButton(0, false);
    rt.Frame(0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:A"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnPress:A:1"), 1);  // the mouse presses once as a touch too
    // The same with the mouse not shown as a touch.
    Input::SetMouseAsTouch(false);
    Input::SetMouseButton(0, true);
    rt.Frame(0.02f);
    Input::SetMouseButton(0, false);
    rt.Frame(0.02f);
    Input::SetMouseAsTouch(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:A"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnPress:A:1"), 2);
    // Moves the mouse off A so that the third click can come only from the touch.
    Input::SetMousePosition(Px({300, 300}));
    Input::SetTouches({Touch{7, Px({0, 0}), {0, 0}, TouchPhase::Began}});
    rt.Frame(0.02f);
    Input::SetTouches({Touch{7, Px({0, 0}), {0, 0}, TouchPhase::Ended}});
    rt.Frame(0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:A"), 3);
    Input::SetMousePosition(Px({0, 0}));
    Input::AddMouseScroll(1);
    rt.Frame(0.02f);
    rt.Frame(0.02f);  // the wheel's steps last one frame
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnScroll:A"), 1);

    // A controller's A button clicks the selected control like return does.
    SceneObject* a = rootObject->FindChild("A");
    a->AddComponent<UiKeyNavigation>();
    // The submit button carries no position, so the control has to be selected before the frame
    // that reads it.
    ui().Select(a);
    Input::SetButton("UI Submit", true);
    rt.Frame(0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnClick:A"), 4);
}
