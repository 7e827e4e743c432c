// The page of other titles: which lines of a list file make rows, the built-in list when none
// came, the key navigation ring with the back button, the list kept when a later download
// fails, and a row's click through the one opener.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Analytics.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuPages.h"
#include "frontend/MenuViewMoregames.h"
#include "frontend/MoreBox.h"

#ifdef ONDAVAR_HAVE_HTTPLIB
#include "support/LocalHttp.h"
#endif

using namespace engine;

namespace {

// Tests the list of other titles from its text to the click on a row. ParseList turns lines of
// icon, title, text and link into rows; the page shows a downloaded list or the built-in one, and
// a click goes through the link opener, here with a launcher that records the address. The page
// tests run frames after opening, because rows and their navigation are read from the live scene.
// The download test needs the HTTP library and talks to a server inside the test.
TEST(MoregamesList, ShortLinesAndLinksThatAreNotHttpsAreLeftOut) {
    const std::string text =
        "a;First;One;https://example.org/1\n"
        "b;Second\n"  // short
        "https://example.org/i.png;Third;Three;https://example.org/3\r\n"
        "c;Fourth;Four;http://example.org/4\n"
        "d;Fifth;Five;javascript:alert(1)\n"
        "e;Sixth;Six;https://example.org/6;extra\n"
        "\n";
    const auto rows = MenuViewMoregames::ParseList(text);
    // The first, third and sixth lines remain. An extra fifth field does no harm, and an empty
    // line counts as short.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "First");
    EXPECT_EQ(rows[1].icon, "https://example.org/i.png");
    // The line ends in CR LF; a CR left on the link would make it differ here and be refused by
    // the opener.
    EXPECT_EQ(rows[1].link, "https://example.org/3");
    EXPECT_EQ(rows[2].title, "Sixth");
    // The built-in links must pass the same rule as downloaded ones, or their rows would open
    // nothing.
    for (const auto& r : MenuViewMoregames::BuiltInRows()) EXPECT_TRUE(LinkOpener::IsAllowed(r.link)) << r.link;
}

class MoregamesPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Analytics::Clear();
        previousRoot = Resources::Root();
        // The data folder is set before the master starts and the pages are built, so that both
        // find the shipped resources.
        Resources::SetRoot(ONDAVAR_DATA_DIR);
        Master::EnsureStarted();
        MenuPages::Build(rt.CreateObject("UI"));
        rt.Frame(1 / 60.0f);
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            // The address is the second argument, after the program name; at() throws if it is
            // absent.
            opened.push_back(argv.at(1));
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds this fixture's address and has to go before the fixture does.
        LinkOpener::SetLauncher(nullptr);
        Master::ResetForTests();
        PlayBox::PlayBoxes.clear();
        Resources::SetRoot(previousRoot);
        Prefs::Use(nullptr);
    }
    // GetView reaches the page without opening it, so the address and the proxy setting are in
    // place when LoadViewImmediate opens it.
    MenuViewMoregames& Open(const std::string& address = "") {
        auto* page = dynamic_cast<MenuViewMoregames*>(MenuMaster::instance->GetView("Moregames"));
        EXPECT_NE(page, nullptr);
        page->addressForTests = address;
        page->noProxyForTests = true;
        MenuMaster::instance->LoadViewImmediate("Home/Moregames");
        return *page;
    }
    std::vector<MoreBox*> Rows(MenuViewMoregames& page) {
        std::vector<MoreBox*> rows;
        // A destroyed row can still be among the grid's children, so it is skipped; other children
        // without a MoreBox are left out as well.
        for (const auto& c : page.grid->children())
            if (!c->destroyed())
                if (auto* b = c->GetComponent<MoreBox>()) rows.push_back(b);
        return rows;
    }
    Runtime rt;
    std::string previousRoot;
    std::vector<std::string> opened;
};

TEST_F(MoregamesPageTest, WithoutAListTheBuiltInRowsFormARingWithTheBackButton) {
    MenuViewMoregames& page = Open();
    rt.Frames(20, 1 / 60.0f);
    const auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 6u);
    auto nav = [](SceneObject& o) { return o.GetComponent<UiKeyNavigation>(); };
    SceneObject& back = *page.BtnBack;
    // The four checks close the ring: up from the first row and down from the last both reach the
    // back button, which leads down to the first and up to the last.
    EXPECT_EQ(nav(rows.front()->sceneObject())->selectOnUp.get(), &back);
    EXPECT_EQ(nav(back)->selectOnDown.get(), &rows.front()->sceneObject());
    EXPECT_EQ(nav(rows.back()->sceneObject())->selectOnDown.get(), &back);
    EXPECT_EQ(nav(back)->selectOnUp.get(), &rows.back()->sceneObject());
    EXPECT_EQ(nav(rows[1]->sceneObject())->selectOnUp.get(), &rows[0]->sceneObject());
    // Calls the row's handler directly, without the mouse; the address and the logged title must
    // both belong to the third row.
    rows[2]->ItemClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://ondavar.example/titles/3");
    const AnalyticsEvent* e = Analytics::Last("design");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::get<std::string>(e->Find("id")->value), "MOREPRODUCTS:Choose:" + rows[2]->LblTitle->text());
}

#ifdef ONDAVAR_HAVE_HTTPLIB

TEST_F(MoregamesPageTest, ADownloadedListShowsAndOutlivesALaterFailure) {
    testsupport::LocalHttpServer server;
    // Atomic because the server answers on a thread of its own while the test changes the value.
    std::atomic<int> status{200};
    server.server().Get("/more.txt", [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content("day;Alpha;A;https://example.org/a\nnight;Bravo;B;https://example.org/b\n"
                        "wind0;Charlie;C;https://example.org/c\n",
                        "text/plain");
    });
    MenuViewMoregames& page = Open(server.Url("/more.txt"));
    // The download runs beside the frames, so frames are pumped until the page reports that it has
    // finished.
    ASSERT_TRUE(testsupport::PumpUntil(rt, [&] { return !page.loading(); }));
    rt.Frames(20, 1 / 60.0f);
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->LblTitle->text(), "Alpha");
    status = 500;
    // The page has to be left first, so that opening it again starts a second download, now
    // answered with 500.
    MenuMaster::instance->LoadViewImmediate("Home");
    Open(server.Url("/more.txt"));
    rt.Frame(1 / 60.0f);
    ASSERT_TRUE(testsupport::PumpUntil(rt, [&] { return !page.loading(); }));
    rt.Frames(20, 1 / 60.0f);
    // The rows are collected afresh, since reopening the page may have replaced the earlier
    // objects.
    rows = Rows(page);
    // The count tells the lists apart: three downloaded rows against six built in.
    ASSERT_EQ(rows.size(), 3u) << "the earlier list, not the built-in one";
    EXPECT_EQ(rows[2]->LblTitle->text(), "Charlie");
}

#endif

}  // namespace
