// Controls: buttons, toggles, sliders, scroll views, text fields and key navigation.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "ui/UiFixture.h"

using namespace engine;

class ControlsTest : public UiFixture {
protected:
    static constexpr int kMouse = UiEvent::kMouseFinger;
    void Click(Vec2 units) {
        ui().PointerDown(kMouse, Px(units));
        ui().PointerUp(kMouse, Px(units));
    }
    // A drag in steps of one frame each, so velocities are measured on the clock.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        ui().PointerDown(kMouse, Px(from));
        for (int i = 1; i <= steps; ++i) {
            ui().PointerMove(kMouse, Px(from + (to - from) * (float(i) / steps)));
            rt.Frame(1 / 60.0f);
        }
        if (release) ui().PointerUp(kMouse, Px(to));
    }
    Button& MakeButton(const std::string& name, Vec2 pos, int* clicks) {
        Sprite& s = Add<Sprite>(name, {100, 40}, pos);
        Button& b = s.sceneObject().AddComponent<Button>();
        if (clicks) b.onClick.Subscribe([clicks] { ++*clicks; });
        b.sceneObject().AddComponent<UiKeyNavigation>();
        return b;
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractableAndShowsItsState) {
    int clicks = 0;
    Button& b = MakeButton("Ok", {0, 0}, &clicks);
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    ui().PointerDown(kMouse, Px({0, 0}));
    EXPECT_EQ(b.state(), Button::State::Pressed);
    EXPECT_EQ(b.widget().selfColor, b.pressed);
    ui().PointerUp(kMouse, Px({0, 0}));
    b.interactable = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
    rt.Frame(0.02f);
    EXPECT_EQ(b.widget().selfColor, b.disabled);

    // The click sound plays at the UI volume.
    b.interactable = true;
    b.clickSound = std::make_shared<AudioClip>();
    b.clickSound->samples.assign(4410, 0.1f);
    root->soundVolume = 0.5f;
    Click({0, 0});
    auto* source = rootObject->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volume, 0.5f);
}

TEST_F(ControlsTest, TogglesOfAGroupActAsRadioButtons) {
    std::vector<Toggle*> t;
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        Widget& w = Add("T" + std::to_string(i), {40, 40}, {i * 100.0f, 0});
        Toggle& tg = w.sceneObject().AddComponent<Toggle>();
        tg.group = 1;
        tg.checkmark = &Add("Check", {20, 20}, {}, &w.sceneObject());
        tg.onChange.Subscribe([&](bool) { ++changes; });
        t.push_back(&tg);
    }
    Click({0, 0});
    Click({100, 0});
    EXPECT_FALSE(t[0]->value());
    EXPECT_TRUE(t[1]->value());
    EXPECT_EQ(t[0]->checkmark->alpha, 0);
    EXPECT_EQ(t[1]->checkmark->alpha, 1);
    Click({100, 0});  // the one that is on stays on
    EXPECT_TRUE(t[1]->value());
    EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, SliderJumpsToAClickDragsAndSnapsToSteps) {
    Sprite& bar = Add<Sprite>("Bar", {200, 20});
    Slider& s = bar.sceneObject().AddComponent<Slider>();
    Sprite& fill = Add<Sprite>("Fill", {0, 0}, {}, &bar.sceneObject());
    fill.Stretch();
    fill.SetType(SpriteType::Filled);
    s.foreground = &fill;
    s.thumb = &Add("Thumb", {10, 30}, {}, &bar.sceneObject());
    std::vector<float> seen;
    s.onChange.Subscribe([&](float v) { seen.push_back(v); });

    Click({50, 0});
    EXPECT_NEAR(s.value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill.fillAmount(), 0.75f, 1e-4f);
    EXPECT_EQ(s.thumb->anchorMin.x, s.value());
    Drag({50, 0}, {-300, 0}, 4);  // past the end: clamped
    EXPECT_EQ(s.value(), 0);

    s.SetSteps(5);
    struct Case {
        float x, expect;
    } cases[] = {{-100, 0}, {-40, 0.25f}, {10, 0.5f}, {60, 0.75f}, {99, 1}};
    for (auto& c : cases) {
        Click({c.x, 0});
        EXPECT_FLOAT_EQ(s.value(), c.expect) << c.x;
    }
    size_t n = seen.size();
    Click({99, 0});  // no change, no notification
    EXPECT_EQ(seen.size(), n);
}

TEST_F(ControlsTest, ScrollViewMomentumSettlesWithinItsBoundsAndSpringsBack) {
    Panel& view = Add<Panel>("View", {200, 200});
    view.clipping = true;
    ScrollView& sv = view.sceneObject().AddComponent<ScrollView>();
    Widget& content = Add("Content", {200, 1000}, {}, &view.sceneObject());
    sv.content = &content;
    Widget& bar = Add("Bar", {10, 200}, {200, 0});
    Slider& scrollBar = bar.sceneObject().AddComponent<Slider>();
    scrollBar.direction = Slider::Direction::TopToBottom;
    sv.verticalBar = &scrollBar;
    rt.Frame(1 / 60.0f);
    Layout();
    EXPECT_EQ(content.position, Vec2(0));

    // A quick flick upwards: the content goes on after the release and comes to rest.
    Drag({0, -50}, {0, 50}, 5);
    float released = content.position.y;
    EXPECT_GT(sv.velocity().y, 0);
    rt.Frames(30, 1 / 60.0f);
    EXPECT_GT(content.position.y, released);
    rt.Frames(600, 1 / 60.0f);
    EXPECT_EQ(sv.velocity(), Vec2(0));
    EXPECT_GE(content.position.y, 0);
    EXPECT_LE(content.position.y, 800);
    EXPECT_EQ(content.position.x, 0);  // vertical only

    // Pulled down past the top, it springs back exactly to the edge.
    content.position.y = 0;
    Drag({0, -50}, {0, 50}, 1, false);
    Drag({0, 50}, {0, -80}, 5);
    EXPECT_LT(content.position.y, 0);
    rt.Frames(120, 1 / 60.0f);
    EXPECT_EQ(content.position.y, 0);

    // The wheel scrolls within the bounds; centring brings a child to the middle.
    ui().Scroll(Px({0, 0}), -100);
    EXPECT_EQ(content.position.y, 800);
    rt.Frame(1 / 60.0f);
    EXPECT_EQ(scrollBar.value(), 1);  // the bar follows the content, and the content the bar
    scrollBar.SetValue(0.25f);
    EXPECT_EQ(content.position.y, 200);
    Widget& item = Add("Item", {200, 50}, {0, -475}, &content.sceneObject());
    item.SetAnchors({0.5f, 1}, {0.5f, 1});
    Layout();
    sv.CenterOn(item);
    rt.Frames(120, 1 / 60.0f);
    Layout();
    EXPECT_NEAR(item.screenRect().center().y, view.screenRect().center().y, 0.1f);
}

TEST_F(ControlsTest, KeysNavigateByLinksOrGeometrySkippingHiddenAndDisabled) {
    int clicks = 0;
    Button& a = MakeButton("A", {-200, 0}, nullptr);
    Button& b = MakeButton("B", {0, 0}, nullptr);
    Button& c = MakeButton("C", {200, 0}, &clicks);
    Button& d = MakeButton("D", {0, -100}, nullptr);
    a.sceneObject().GetComponent<UiKeyNavigation>()->startsSelected = true;
    EXPECT_TRUE(ui().SelectFirst(*rootObject));
    EXPECT_EQ(ui().selected(), &a.sceneObject());

    b.interactable = false;
    ui().Key("right");  // geometry: past the disabled B to C
    EXPECT_EQ(ui().selected(), &c.sceneObject());
    ui().Key("return");
    EXPECT_EQ(clicks, 1);
    ui().Key("right");  // nothing further right: stays
    EXPECT_EQ(ui().selected(), &c.sceneObject());

    // Links win over geometry and are followed past a hidden control.
    auto& navC = *c.sceneObject().GetComponent<UiKeyNavigation>();
    navC.selectOnDown = &b.sceneObject();
    b.sceneObject().GetComponent<UiKeyNavigation>()->selectOnDown = &a.sceneObject();
    b.interactable = true;
    b.sceneObject().SetActive(false);
    ui().Key("down");
    EXPECT_EQ(ui().selected(), &a.sceneObject());
    ui().Key("down");  // no link on A: the nearest below by geometry
    EXPECT_EQ(ui().selected(), &d.sceneObject());

    // A slider takes left and right for its value instead of moving the selection.
    Sprite& bar = Add<Sprite>("Bar", {200, 20}, {0, -200});
    Slider& s = bar.sceneObject().AddComponent<Slider>();
    bar.sceneObject().AddComponent<UiKeyNavigation>();
    ui().Select(&bar.sceneObject());
    ui().Key("right");
    EXPECT_EQ(ui().selected(), &bar.sceneObject());
    EXPECT_NEAR(s.value(), 0.1f, 1e-5f);
    ui().Key("up");
    EXPECT_EQ(ui().selected(), &d.sceneObject());

    int backs = 0;
    ui().back.Subscribe([&] { ++backs; });
    ui().Key("escape");
    EXPECT_EQ(backs, 1);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextUntilReturn) {
    Label& l = Add<Label>("Name", {300, 40});
    InputField& f = l.sceneObject().AddComponent<InputField>();
    f.maxLength = 8;
    std::string submitted;
    f.onSubmit.Subscribe([&](const std::string& s) { submitted = s; });
    Click({0, 0});
    ASSERT_TRUE(f.focused());
    Input::AddInputString("Pilot [b]\x01");
    rt.Frame(0.02f);
    EXPECT_EQ(f.value(), "Pilot [b");  // control characters dropped, cut at eight
    Input::SetKey("backspace", true);
    rt.Frame(0.02f);
    Input::SetKey("backspace", false);
    Input::AddInputString("é");
    rt.Frame(0.02f);
    EXPECT_EQ(f.value(), "Pilot [é");
    EXPECT_TRUE(l.lines()[0].starts_with("Pilot [é"));  // markup off: the bracket shows
    Input::SetKey("return", true);
    rt.Frame(0.02f);
    EXPECT_EQ(submitted, "Pilot [é");
    EXPECT_FALSE(f.focused());
}

TEST_F(ControlsTest, PopupListOpensOverThePageAndChoosesAnItem) {
    Label& l = Add<Label>("Language", {200, 36}, {0, 100});
    PopupList& p = l.sceneObject().AddComponent<PopupList>();
    p.items = {"English", "Italiano", "Deutsch"};
    p.itemHeight = 40;
    std::vector<std::string> chosen;
    p.onChange.Subscribe([&](const std::string& v) { chosen.push_back(v); });
    p.SetValue("English");
    Layout();
    Click({0, 100});
    ASSERT_TRUE(p.isOpen());
    Layout();
    // The second item sits one item height below the first, just under the control.
    Click({0, 100 - 18 - 40 - 20});
    EXPECT_EQ(p.value(), "Italiano");
    EXPECT_EQ(l.text(), "Italiano");
    EXPECT_FALSE(p.isOpen());
    rt.Frame(0.02f);  // the panel is gone, and a click there reaches the page again
    EXPECT_EQ(ui().Pick(Px({0, 100 - 18 - 40 - 20})), nullptr);
    EXPECT_EQ(chosen, (std::vector<std::string>{"English", "Italiano"}));
}
