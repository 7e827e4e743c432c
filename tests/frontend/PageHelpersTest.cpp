// The small page helpers: the information box and its links, the message line, the fades, the
// signed-in name and the rating prompt's analytics.
#include <gtest/gtest.h>

#include "core/Master.h"
#include "engine/Analytics.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"
#include "frontend/GamecenterStartup.h"
#include "frontend/MenuInfoBox.h"
#include "frontend/MenuMessage.h"
#include "frontend/PanelSimpleFade.h"
#include "frontend/RateBoxScript.h"
#include "frontend/TAnalytics.h"

using namespace engine;

namespace {

class PageHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        // The event log is reached through static calls and not through rt, so it is emptied here;
        // the rating test counts its entries exactly.
        Analytics::Clear();
        rt.CreateObject("UI").AddComponent<UiRoot>();
    }
    void TearDown() override {
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // Looks the root up by name and dereferences it, so it relies on the "UI" object made in
    // SetUp.
    SceneObject& Ui() { return *rt.Find("UI"); }
    Runtime rt;
};

TEST(InfoBoxLinks, OnlyAWholeHttpsAddressIsALink) {
    EXPECT_TRUE(MenuInfoBox::IsLink("https://example.org/news"));
    // Each text breaks one part of the rule: another scheme, words before the address, nothing
    // after the scheme, a space inside or a line break at the end.
    for (const char* text : {"http://example.org", "see http://example.org", "read https://example.org", "https://",
                             "https://a b", "https://example.org\n"})
        EXPECT_FALSE(MenuInfoBox::IsLink(text)) << text;
}

TEST_F(PageHelpersTest, InfoBoxShowsForSixSecondsAndTheDetailKeepsItOpen) {
    SceneObject& o = Ui().CreateChild("Info");
    o.AddComponent<Widget>();
    SceneObject& button = o.CreateChild("Detail");
    auto& box = o.AddComponent<MenuInfoBox>();
    box.DetailButton.Reset(&button);
    // An http address is treated as text: the detail button appears, but targetUrl stays empty. A
    // click then unfolds the box to ALL instead of opening anything.
    box.ShowMessage("Hello", "http://example.org");
    EXPECT_TRUE(button.activeSelf()) << "a plain text detail";
    EXPECT_TRUE(box.targetUrl.empty());
    box.DetailButtonClicked();
    EXPECT_TRUE(box.opened.empty()) << "an http detail is never opened";
    EXPECT_FLOAT_EQ(box.currentTarget, MenuInfoBox::ALL);
    box.ShowMessage("Hello", "");
    // 120 frames of 0.02 s are 2.4 s: time enough to slide close to MESSAGE and still inside the
    // six seconds.
    rt.Frames(120, 0.02f);
    EXPECT_NEAR(o.GetComponent<Widget>()->position.y, MenuInfoBox::MESSAGE, 1.5f);
    rt.Frames(300, 0.02f);  // past 6 s
    EXPECT_FLOAT_EQ(box.currentTarget, MenuInfoBox::HIDE);
    box.Show();
    rt.Frame(0.02f);
    EXPECT_FLOAT_EQ(box.currentTarget, MenuInfoBox::HIDE) << "the passed hiding time still applies";
    // Detail is not undone by the passed hiding time: one second later the target is still ALL,
    // where Show fell back after a single frame.
    box.Detail();
    rt.Frames(50, 0.02f);
    EXPECT_FLOAT_EQ(box.currentTarget, MenuInfoBox::ALL);
}

TEST_F(PageHelpersTest, MessageLineWaitsTypesAndHides) {
    SceneObject& o = Ui().CreateChild("Message");
    auto& label = o.AddComponent<Label>();
    auto& line = o.AddComponent<MenuMessage>();
    line.Label.Reset(&label);
    // Shown for 3 s after a delay of 1 s, so it hides at 4 s. The checks below fall at 0.9, 1.2,
    // 2.4 and 4.2 s.
    line.DisplayMessage("Twelve chars", 3, 1);
    rt.Frames(45, 0.02f);
    EXPECT_EQ(label.text(), "") << "nothing during the delay";
    rt.Frames(15, 0.02f);
    EXPECT_FALSE(label.text().empty());
    rt.Frames(60, 0.02f);
    EXPECT_EQ(label.text(), "Twelve chars");
    rt.Frames(90, 0.02f);
    EXPECT_FALSE(o.activeSelf()) << "hidden at 4 s";
    line.DisplayMessage("x", 0);
    // A duration of 0 is replaced by kForever, so such a line does not hide at once.
    EXPECT_FLOAT_EQ(line.duration, MenuMessage::kForever);
}

TEST_F(PageHelpersTest, PanelFadeEndsWithItsMessageAndWidgetFadeWaitsAtGameTimeZero) {
    SceneObject& o = Ui().CreateChild("Panel");
    auto& panel = o.AddComponent<Panel>();
    int ended = 0;
    auto& listener = Ui().CreateChild("Listener").AddComponent<Widget>();
    listener.AnswerMessage("Faded", [&] { ++ended; });
    auto& fade = o.AddComponent<PanelSimpleFade>();
    fade.AtEndTargetObject.Reset(&listener.sceneObject());
    fade.AtEndTargetMessage = "Faded";
    Time::SetTimeScale(0);  // real time: fades while paused
    // 25 frames of 0.02 s are 0.5 s and leave half of the alpha, so the fade takes about one
    // second. The 30 frames after it reach 1.1 s.
    rt.Frames(25, 0.02f);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.05f);
    rt.Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    // The frames run on past the end of the fade, yet the message has come just once.
    EXPECT_EQ(ended, 1);
    Time::SetTimeScale(1);

    // A second runtime inside the fixture's own. As a local it is destroyed before rt, which keeps
    // the two properly nested.
    Runtime fresh;
    SceneObject& w = fresh.CreateObject("Widget");
    w.AddComponent<Widget>();
    auto& fadeIn = w.AddComponent<UIWidgetSimpleFadeIn>();
    fresh.Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(w.GetComponent<Widget>()->color.a, 0) << "enabled at game time 0 it stays at `from`";
    EXPECT_EQ(fadeIn.start, 0);
}

TEST(SignedInName, ControlCharactersAndMarkupGoAndTenCharactersStay) {
    // Control characters and the brackets go, but the letters inside a tag stay:
    // "AcebPilot/bExtra", cut after ten characters.
    EXPECT_EQ(GamecenterStartup::CleanName("Ace\x01\n[b]Pilot[/b]Extra"), "AcebPilot/");
    // Ten characters, not bytes: the É takes two bytes and counts once.
    EXPECT_EQ(GamecenterStartup::CleanName("Élodie Martin"), "Élodie Mar");
    EXPECT_EQ(GamecenterStartup::CleanName(""), "");
}

TEST_F(PageHelpersTest, SignInKeepsAnOwnNameAndAFailureIsNotRetried) {
    // A static hook, so it stays set beyond this test unless it is cleared at the end.
    GamecenterStartup::ServiceUserName = [] { return std::string("Commander Longname"); };
    GamecenterStartup::ProcessAuthentication(true);
    // The service name is taken because the player has none yet. It is cut to ten characters, the
    // last of them a space.
    EXPECT_EQ(Master::Username(), "Commander ");
    Master::SetUsername("Nina");
    GamecenterStartup::ProcessAuthentication(true);
    EXPECT_EQ(Master::Username(), "Nina");
    // A failed sign-in turns social authentication off, and that is what prevents another attempt.
    GamecenterStartup::ProcessAuthentication(false);
    EXPECT_FALSE(Master::SocialAuthenticationEnabled());
    GamecenterStartup::ServiceUserName = nullptr;
}

TEST_F(PageHelpersTest, RatingAnswerSendsThePromptThenTheAnswer) {
    SceneObject& o = Ui().CreateChild("Rate");
    auto& box = o.AddComponent<RateBoxScript>();
    o.AddComponent<RevloHandler>();
    box.Choose(RateBoxScript::Answer::Postpone);
    const auto& events = Analytics::Events();
    // An ASSERT, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<std::string>(events[0].Find("id")->value), "POPUPRATE:Prompt");
    EXPECT_EQ(std::get<std::string>(events[1].Find("id")->value), "POPUPRATE:WantReminderToRate");
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
