// The page glue and screen utilities: notifications forwarded by name, objects shown together,
// the blurred snapshot, the camera matrix and aspect, screen-relative layout, the corner touch
// look and the tour camera.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <vector>

#include "cockpit/AnElement.h"
#include "cockpit/AnTexture.h"
#include "cockpit/CameraAspect.h"
#include "cockpit/CameraRemoteTouch.h"
#include "cockpit/CameraToWorld.h"
#include "cockpit/EnableAlso.h"
#include "cockpit/EventForward.h"
#include "cockpit/RotateAR2.h"
#include "cockpit/RotateAR4Test.h"
#include "cockpit/ScreenBlurBase.h"
#include "core/Master.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTexture.h"

using namespace engine;
using Px = ScreenBlurBase::Color32;

namespace {

// Records the messages it gets, by name, with their arguments.
struct Receiver : Behaviour {
    // In order of arrival, so a test can check both how many messages came and which name each
    // came under.
    std::vector<std::pair<std::string, std::any>> got;
    // The handler outlives this call, so it holds its own copy of the name. It also holds a
    // pointer to this receiver and so must not be called after the receiver is gone.
    void Answer(const std::string& name) {
        AnswerMessage(name, [this, name](const MessageArg& arg) { got.emplace_back(name, arg); });
    }
};

// A screen size for the test's length.
struct ScreenSize {
    // These initialisers run before the constructor's body, so they save the old size before it is
    // overwritten.
    int w = Screen::width, h = Screen::height;
    ScreenSize(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    // Screen's size is shared by all tests. Restoring it here also covers a test that leaves early
    // on a failed ASSERT or changes the size again itself.
    ~ScreenSize() {
        Screen::width = w;
        Screen::height = h;
    }
};

TEST(EventForward, EachSwitchedOnNotificationReachesTheTargetUnderItsName) {
    Runtime rt;
    SceneObject& to = rt.CreateObject("Page");
    auto& receiver = to.AddComponent<Receiver>();
    SceneObject& widget = rt.CreateObject("Widget");
    auto& fw = widget.AddComponent<EventForward>();
    fw.target.Reset(&to);
    UiEvent event;
    const MessageArg arg = &event;
    // Notifications from earlier rounds stay switched on, which does no harm: each round clears
    // the record and sends only its own name.
    for (int i = 0; i < EventForward::kCount; ++i) {
        const auto n = static_cast<EventForward::Notification>(i);
        SCOPED_TRACE(EventForward::kNames[i]);
        receiver.got.clear();
        receiver.Answer(EventForward::kNames[i]);
        // Both names are answered from the start, so a message forwarded under the wrong one is
        // recorded and fails the check instead of being lost.
        receiver.Answer(std::string("Page") + EventForward::kNames[i]);
        widget.SendMessage(EventForward::kNames[i], arg);
        EXPECT_TRUE(receiver.got.empty()) << "off by default";

        fw.Forward(n);
        widget.SendMessage(EventForward::kNames[i], arg);
        ASSERT_EQ(receiver.got.size(), 1u);
        EXPECT_EQ(receiver.got[0].first, EventForward::kNames[i]) << "its own name by default";

        // Forwarding the same notification again replaces its name and adds no second route: the
        // count goes from 1 to 2, where two routes would make it 3.
        fw.Forward(n, std::string("Page") + EventForward::kNames[i]);
        widget.SendMessage(EventForward::kNames[i], arg);
        ASSERT_EQ(receiver.got.size(), 2u);
        EXPECT_EQ(receiver.got[1].first, std::string("Page") + EventForward::kNames[i]);
        // Click, double click and submit arrive without the event; for the other kinds the
        // receiver must get the very same event pointer that was sent.
        const bool carries = n != EventForward::Click && n != EventForward::DoubleClick && n != EventForward::Submit;
        EXPECT_EQ(UiEvent::From(receiver.got[1].second) == &event, carries) << "the argument passes on with it";
    }
    // A target that answers nothing, or none at all, is no error.
    SceneObject& deaf = rt.CreateObject("Deaf");
    // Nothing is expected of these last sends except that they return normally, first with a
    // target that has no handler, then with an empty reference.
    fw.target.Reset(&deaf);
    widget.SendMessage("OnClick", arg);
    fw.target.Reset();
    widget.SendMessage("OnClick", arg);
}

TEST(EnableAlso, TheRelatedObjectIsShownAndHiddenWithItsOwn) {
    Runtime rt;
    SceneObject& related = rt.CreateObject("Related");
    related.SetActive(false);
    SceneObject& o = rt.CreateObject("Owner");
    // The owner is inactive while the component is added, so the related object is already set
    // when the owner is first shown.
    o.SetActive(false);
    o.AddComponent<EnableAlso>().RelatedGo.Reset(&related);
    o.SetActive(true);
    EXPECT_TRUE(related.activeSelf());
    o.SetActive(false);
    EXPECT_FALSE(related.activeSelf());
}

TEST(ScreenBlur, TheSnapshotIsAnEighthOfTheScreenInEvenPixelsAndNeverEmpty) {
    struct Case {
        int w, h, sw, sh;
    };
    // Each side is divided by 8, rounded down to an even number and kept at 2 or more. 1080 / 8 =
    // 135 gives 134, 1366 / 8 = 170.75 gives 170, and 40 / 8 = 5 gives 4. 15 / 8 rounds down to 1,
    // which would become 0 and so is raised to 2, as is an empty screen.
    for (Case c : {Case{1920, 1080, 240, 134}, Case{1280, 720, 160, 90}, Case{1366, 768, 170, 96}, Case{15, 8, 2, 2},
                   Case{0, 0, 2, 2}, Case{40, 15, 4, 2}}) {
        const auto size = ScreenBlurBase::SnapshotSize(c.w, c.h);
        EXPECT_EQ(size, (ScreenBlurBase::Size{c.sw, c.sh})) << c.w << " x " << c.h;
    }
}

TEST(ScreenBlur, APassWorksInPlaceOverTheInnerPixelsAndKeepsAUniformColour) {
    // 4 × 4 black with one red pixel at (1, 1); the inner pixels are (1..2, 1..2).
    std::vector<Px> px(16, Px{0, 0, 0, 0});
    // Pixels lie row by row, so (x, y) is at y × width + x.
    px[1 * 4 + 1] = {60, 0, 0, 0};
    ScreenBlurBase::BlurPass(px, 4, 4);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 4 + x]; };
    // The centre counts twice and its four neighbours once each, divided by 6 and rounded down.
    // Since results are written back in place, later pixels read earlier ones' new values: 20 / 6
    // gives 3 to the right and in the next row, then (3 + 3) / 6 gives 1. A separate output buffer
    // or another visiting order would change these numbers. Inner pixels also come out with full
    // alpha.
    EXPECT_EQ(at(1, 1), (Px{20, 0, 0, 255})) << "(0 + 2 × 60 + 0 + 0 + 0) / 6";
    EXPECT_EQ(at(2, 1), (Px{3, 0, 0, 255})) << "sees its left neighbour's new 20";
    EXPECT_EQ(at(1, 2), (Px{3, 0, 0, 255})) << "sees the new row below";
    EXPECT_EQ(at(2, 2), (Px{1, 0, 0, 255})) << "(3 + 3) / 6";
    // The twelve border pixels lack a neighbour on some side, so a pass leaves them alone; their
    // alpha of 0 shows that they were not written.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}) EXPECT_EQ(px[i].a, 0) << "border pixel " << i << " as captured";

    // The weights add up to 6, so an even colour comes back without rounding loss: 201 × 6 = 1206,
    // and 1206 / 6 = 201. The sum does not fit in a byte and needs a wider type. Eleven passes
    // would pile up even an error of one step per pass.
    std::vector<Px> uniform(6 * 5, Px{90, 140, 201, 255});
    for (int pass = 0; pass < 11; ++pass) ScreenBlurBase::BlurPass(uniform, 6, 5);
    for (const Px& p : uniform) EXPECT_EQ(p, (Px{90, 140, 201, 255}));
}

// Without a window the snapshot is the source camera's background; the passes and the end
// message run the same.
TEST(ScreenBlur, ElevenPassesOneAFrameThenTheEndMessageOnceAndAgainOnTheNextOpening) {
    // Set before the blur object is shown, because the snapshot takes its size from the screen at
    // that moment: 1920 × 1080 gives 240 × 134.
    ScreenSize screen(1920, 1080);
    Runtime rt;
    SceneObject& camObject = rt.CreateObject("Camera");
    auto& cam = camObject.AddComponent<Camera>();
    cam.backgroundColor = Color::FromBytes(200, 100, 50);
    SceneObject& page = rt.CreateObject("Page");
    auto& receiver = page.AddComponent<Receiver>();
    receiver.Answer("BlurDone");
    SceneObject& o = rt.CreateObject("Blur");
    // Kept hidden until the widget, camera and end target are set, since showing the object takes
    // the snapshot at once.
    o.SetActive(false);
    auto& widget = o.AddComponent<UiTexture>();
    auto& blur = o.AddComponent<ScreenBlurBase>();
    blur.uiTexture.Reset(&widget);
    blur.sourceCamera.Reset(&cam);
    blur.AtEndTargetObject.Reset(&page);
    blur.AtEndTargetMessage = "BlurDone";

    // The second round shows that reopening starts afresh: the pass count must be back at 1 after
    // its first frame, and the end message must come again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        receiver.got.clear();
        o.SetActive(true);
        // Checked before any frame has run: the size, the texture and its place on the widget must
        // all be ready as soon as the object is active.
        EXPECT_EQ(blur.width, 240);
        EXPECT_EQ(blur.height, 134);
        ASSERT_TRUE(blur.GetBlurredTexture());
        EXPECT_EQ(widget.texture(), blur.GetBlurredTexture().get());
        EXPECT_FALSE(blur.GetBlurredTexture()->mipmaps);
        EXPECT_TRUE(blur.bluring);
        for (int frame = 1; frame <= 10; ++frame) {
            rt.Frame(0.02f);
            EXPECT_EQ(blur.times, frame);
        }
        EXPECT_TRUE(receiver.got.empty()) << "ten passes: not done yet";
        rt.Frame(0.02f);
        EXPECT_FALSE(blur.bluring);
        EXPECT_EQ(receiver.got.size(), 1u) << "the eleventh pass ends it";
        // Further frames must not repeat the message once blurring has ended.
        rt.Frames(5, 0.02f);
        EXPECT_EQ(receiver.got.size(), 1u) << "once";
        // The middle of the 240 × 134 snapshot. The picture is one even colour, which the passes
        // leave unchanged, so the camera's background must still be there.
        EXPECT_EQ(blur.GetBlurredTexture()->image.GetPixel(120, 67), cam.backgroundColor);
        // Hidden again so that the next round's SetActive is a real change from hidden to shown.
        o.SetActive(false);
    }
}

TEST(CameraToWorld, TheMatrixUndoesTheViewAndIsPublishedForTheShaders) {
    Runtime rt;
    SceneObject& o = rt.CreateObject("Camera");
    o.transform().SetPosition(Vec3(100, 50, -30));
    // All three angles are non-zero and the position is off the origin, so a missing rotation or
    // translation cannot cancel out unnoticed.
    o.transform().SetEulerAngles(Vec3(20, 135, 5));
    auto& cam = o.AddComponent<Camera>();
    o.AddComponent<CameraToWorld>();
    const Mat4 toWorld = cam.cameraToWorldMatrix();
    const Vec3 world(140, 20, -80);
    // World to view and back again must return the starting point, within float error.
    const Vec3 back = Vec3(toWorld * (cam.worldToCameraMatrix() * Vec4(world, 1)));
    EXPECT_LT(Distance(back, world), 1e-3f);
    // A point 10 units along positive view z lands 10 units ahead of the camera. Code that assumes
    // OpenGL's usual view space, which looks along negative z, would get the sign wrong here.
    const Vec3 ahead = Vec3(toWorld * Vec4(0, 0, 10, 1));
    EXPECT_LT(Distance(ahead, o.transform().position() + o.transform().forward() * 10.0f), 1e-3f) << "view z is forward";
    rt.Frame(0.02f);
    const Mat4 published = Shader::GetGlobalMatrix(CameraToWorld::kMatrixName);
    // glm indexes a matrix by column, so this compares the four columns in turn.
    for (int c = 0; c < 4; ++c) EXPECT_LT(glm::length(published[c] - toWorld[c]), 1e-4f);
    // Shader globals outlive this runtime, so they are cleared to keep the matrix out of later
    // tests.
    Shader::ResetGlobals();
}

TEST(CameraAspect, TheCameraKeepsItsAspectWhateverTheScreen) {
    ScreenSize screen(1920, 1080);
    Runtime rt;
    SceneObject& o = rt.CreateObject("Camera");
    auto& cam = o.AddComponent<Camera>();
    EXPECT_NEAR(cam.aspect(), 16.0f / 9, 1e-4f);
    o.AddComponent<CameraAspect>().Aspect = 1;  // made with the default
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
    // By its own shape the screen would now give 800 / 1080, about 0.74; the camera must stay at
    // 1.
    Screen::width = 800;
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
}

TEST(ScreenLayout, ElementsScaleByTheScreenAndAnchorToItsEdges) {
    struct Case {
        const char* name;
        eAnControlScaleType type;
        eAnControlAlign align;
        eAnControlVAlign valign;
        float offset, offsetH, vOffset;
        Vec2 parent;
        Vec3 scale, position;
    };
    using S = eAnControlScaleType;
    using A = eAnControlAlign;
    using V = eAnControlVAlign;
    // Height over width, 0.5625: it turns a fraction of the screen's height into the fraction of
    // its width with equal pixels. 0.2 of the height is 216 pixels, and so is 0.2 × 0.5625 =
    // 0.1125 of the width.
    const float r = 1080.0f / 1920;
    for (const Case& c : {
             // Positions are centres, so an edge anchor adds half the element's size to its
             // offset: on the right, 1 - 0.05 - 0.1125 / 2 = 0.89375. OffsetH is measured in
             // screen heights and so is multiplied by the ratio; scaling by width ignores it, as
             // the 0.5 in the third case shows. Sizes are divided by the parent's scale, giving
             // 0.2 / 2 = 0.1 there. With no vertical anchor y stays 7, and with no scaling the
             // size stays 0.5 by 0.4.
             Case{"by height, right", S::SCALEBYHEIGHT, A::RIGHT, V::NONE, 0.05f, 0, 0, {1, 1}, {0.1125f, 0.2f, 1}, {0.89375f, 7, 0}},
             Case{"by height, the height offset", S::SCALEBYHEIGHT, A::LEFT, V::TOP, 0, 0.1f, 0.02f, {1, 1},
                  {0.1125f, 0.2f, 1}, {0.1f * r + 0.05625f, 1 - 0.1f - 0.02f, 0}},
             Case{"by width under a scaled parent", S::SCALEBYWIDTH, A::LEFT, V::BOTTOM, 0.01f, 0.5f, 0.03f, {2, 4},
                  {0.1f, 0.2f / r / 4, 1}, {0.01f + 0.05f, 0.03f + 0.2f / r / 8, 0}},
             Case{"unscaled, anchored", S::NONE, A::RIGHT, V::BOTTOM, 0.1f, 0, 0, {1, 1}, {0.5f, 0.4f, 1}, {1 - 0.1f - 0.25f, 0.2f, 0}},
         }) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        SceneObject& o = rt.CreateObject("Element");
        // A starting size and place unlike any computed result, so that a value Fit should leave
        // alone can be told from one it sets.
        o.transform().SetLocalScale(Vec3(0.5f, 0.4f, 1));
        o.transform().SetLocalPosition(Vec3(3, 7, 0));
        auto& e = o.AddComponent<AnElement>();
        e.scale = 0.2f;
        e.ScaleType = c.type;
        e.Align = c.align;
        e.VAlign = c.valign;
        e.Offset = c.offset;
        e.OffsetH = c.offsetH;
        e.VOffset = c.vOffset;
        // The screen and the parent's scale are passed in, so these cases need neither a
        // ScreenSize nor a real parent object.
        const auto l = e.Fit(1920, 1080, c.parent);
        EXPECT_LT(Distance(l.scale, c.scale), 1e-5f) << l.scale.x << " " << l.scale.y;
        EXPECT_LT(Distance(l.position, c.position), 1e-5f) << l.position.x << " " << l.position.y;
    }
}

TEST(ScreenLayout, AnElementOffThisPlatformIsHiddenAndATextureKeepsItsShape) {
    ScreenSize screen(1920, 1080);
    Master::ResetForTests();
    Runtime rt;
    SceneObject& hidden = rt.CreateObject("Hidden");
    hidden.AddComponent<AnElement>().PlatformSTANDALONE = false;
    SceneObject& kept = rt.CreateObject("Kept");
    auto& element = kept.AddComponent<AnElement>();
    element.ScaleFactor = 0.2f;
    // Differs from ScaleFactor so that the check on the element's scale shows which of the two was
    // used: here it must be 0.2.
    element.ScaleTabletFactor = 0.5f;
    SceneObject& picture = rt.CreateObject("Picture");
    auto& widget = picture.AddComponent<UiTexture>();
    widget.SetTexture(std::make_shared<Texture>(Image(200, 100)));
    auto& texture = picture.AddComponent<AnTexture>();
    texture.ScaleFactor = 0.3f;
    texture.PlatformSTANDALONE = false;  // a texture is kept everywhere
    // All fields are set before this first frame, and its results are what the checks below look
    // at.
    rt.Frame(0.02f);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_FLOAT_EQ(element.scale, 0.2f);
    EXPECT_NEAR(kept.transform().localScale().y, 0.2f, 1e-6f);
    EXPECT_TRUE(picture.activeSelf());
    // Twice as wide as tall on the screen, whatever the screen's own shape.
    const Vec3 s = picture.transform().localScale();
    // Local scale is a fraction of the screen, so each side is turned into pixels first: the
    // height is 0.3 × 1080 = 324, and the 200 × 100 picture must be 648 wide.
    EXPECT_NEAR(s.x * 1920 / (s.y * 1080), 2, 1e-4f);
    EXPECT_NEAR(s.y, 0.3f, 1e-6f);
}

TEST(CornerTouchLook, ItsBoxIsTheUpperRightAndAResetZeroesItsPanAndZoom) {
    // The box runs from 0.5 to 0.9 of the width and from 0.5 to 1 of the height, with y counted
    // upwards. At 1000 × 800 that is x from 500 to 900 and y from 400 to 800, so 850 is inside and
    // 950 is not.
    const auto box = CameraRemoteTouch::Box(1000, 800);
    EXPECT_FLOAT_EQ(box.x, 500);
    EXPECT_FLOAT_EQ(box.width, 400);
    EXPECT_FLOAT_EQ(box.y, 400);
    EXPECT_FLOAT_EQ(box.height, 400);
    EXPECT_TRUE(box.Contains(Vec2(850, 790)));
    EXPECT_FALSE(box.Contains(Vec2(950, 790))) << "the right tenth is left out";
    EXPECT_FALSE(box.Contains(Vec2(600, 300))) << "the lower half is left out";
    Runtime rt;
    auto& look = rt.CreateObject("Look").AddComponent<CameraRemoteTouch>();
    // Non-zero values first, so that the zeros after Reset prove something.
    look.PanAngle = Vec2(0.4f, -0.2f);
    look.Zoom = 0.5f;
    look.TargetPan = Vec2(1);
    look.Reset();
    EXPECT_EQ(look.PanAngle, Vec2(0));
    EXPECT_EQ(look.Zoom, 0);
    EXPECT_EQ(look.TargetPan, Vec2(0));
}

TEST(GameOverOrbit, OffsetsByTheResultAndTheVehicle) {
    struct Case {
        bool won, ship;
        Vec2 upForward;
    };
    // The two flags have four combinations and all are listed, so any change to an offset shows up
    // here.
    for (Case c : {Case{true, false, {4, 20}}, Case{true, true, {60, 100}}, Case{false, false, {30, 30}}, Case{false, true, {80, 80}}})
        EXPECT_EQ(RotateAR2::Offsets(c.won, c.ship), c.upForward) << c.won << c.ship;
}

TEST(TourCamera, VisitsEachChildForASecondAndAHalfAndStaysOnTheLast) {
    Runtime rt;
    SceneObject& group = rt.CreateObject("Buildings");
    // The children stand 1000 apart, far more than the camera's distance of 100, so a position
    // near one cannot pass for another.
    for (int i = 0; i < 3; ++i) group.CreateChild("B" + std::to_string(i)).transform().SetPosition(Vec3(1000.0f * i, 0, 0));
    SceneObject& cam = rt.CreateObject("Tour");
    auto& tour = cam.AddComponent<RotateAR4Test>();
    tour.buildings.Reset(&group);
    // There is no last target before the first visit, so the null case gets a name of its own.
    auto visited = [&] { return tour.lastTarget ? tour.lastTarget->name() : std::string("none"); };
    rt.Frames(45, 0.02f);  // 0.9 s
    EXPECT_EQ(visited(), "none");
    // 55 frames make 1.1 s, so the first visit begins between 0.9 and 1.1 s. The next two checks
    // come 75 frames, or 1.5 s, apart, at 2.6 and 4.1 s, each expecting the next child.
    rt.Frames(10, 0.02f);
    EXPECT_EQ(visited(), "B0");
    EXPECT_NEAR(Distance(cam.transform().position(), Vec3(0)), std::sqrt(100.0f * 100 + 25 * 25), 0.01f)
        << "100 m ahead, 25 m up, turning";
    rt.Frames(75, 0.02f);
    EXPECT_EQ(visited(), "B1");
    rt.Frames(75, 0.02f);
    EXPECT_EQ(visited(), "B2");
    // Six more seconds, time for four further visits: the tour must neither start over nor step
    // past the last index, 2.
    rt.Frames(300, 0.02f);
    EXPECT_EQ(visited(), "B2") << "stays on the last";
    EXPECT_EQ(tour.currentIndex, 2);
    // Taken from B2, which stands at x = 2000. Horizontal distance and height are then checked
    // apart, as a single length could hide an error in one behind the other.
    const Vec3 d = cam.transform().position() - Vec3(2000, 0, 0);
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 100, 0.5f) << "circles at its distance";
    EXPECT_NEAR(d.y, 25, 0.01f);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(Dot(cam.transform().forward(), Normalize(-d)), 0.999f) << "looks at it";
}

}  // namespace
