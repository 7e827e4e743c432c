// The remote banner: a configured image is downloaded once and read from its cache later, the
// cache is named by the whole link and a damaged one is fetched again, links that are not https
// show nothing, and only a click on the banner itself opens its target.
#include <gtest/gtest.h>
#include <stdlib.h>

#ifdef ONDAVAR_HAVE_HTTPLIB

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Master.h"
#include "engine/Image.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTexture.h"
#include "frontend/LinkOpener.h"
#include "frontend/RemoteIntroAds.h"
#include "support/LocalHttp.h"

using namespace engine;

namespace {

// Runs the banner against a local server that counts its requests, with a cache folder of its own
// for each test. hits and status are atomic because the server's handler and the test may use them
// from different threads.
class RemoteBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        Input::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "ondavar-banner-XXXXXX").string();
        // mkdtemp writes the folder's final name over the X's, so it needs a string it may change.
        dir = mkdtemp(pattern.data());
        const std::vector<uint8_t> png = Image(8, 4, Colors::white).EncodePng();
        // Both paths give the same 8 x 4 picture. The handler holds its own copy of the bytes
        // because it is called after SetUp has returned. The picture is sent with any status, so
        // in the failure test the status alone tells the banner to reject it.
        server.server().Get(R"(/(a|b)/b1\.png)", [this, png](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
    }
    void TearDown() override {
        LinkOpener::SetLauncher(nullptr);
        Input::Reset();
        std::filesystem::remove_all(dir);
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // A banner under a UI root, its setting written; it starts with the next frame.
    RemoteIntroAds& Banner(const std::string& image, const std::string& target = "https://example.org/go") {
        rt.reset();  // runtimes nest: the old one goes first
        rt = std::make_unique<Runtime>();
        SceneObject& ui = rt->CreateObject("UI");
        ui.AddComponent<UiRoot>();
        SceneObject& o = ui.CreateChild("Banner");
        auto& tex = o.AddComponent<UiTexture>();
        // Centred, with a fixed size, so the click test has room around the banner.
        tex.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        tex.size = {200, 100};
        auto& banner = o.AddComponent<RemoteIntroAds>();
        // The folder, the loopback permission and the setting are all in place before the first
        // frame, when the banner starts. A later call destroys the runtime and with it the banner
        // returned here.
        banner.cacheFolder = dir;
        banner.allowLoopbackHttpForTests = true;
        // The setting is one string, the click target first and the image link after the
        // semicolon.
        Prefs::SetString(RemoteIntroAds::kBannerKey, target + ";" + image);
        return banner;
    }
    bool Run(RemoteIntroAds& b) {
        return testsupport::PumpUntil(*rt, [&] { return b.imageShown(); }, 3);
    }
    // Moving, pressing and releasing get a frame each, so the UI knows where the pointer is before
    // the button goes down and sees both changes. EndFrame closes the input of each frame before
    // the next change is made.
    void ClickAt(Vec2 pixel) {
        Input::SetMousePosition(pixel);
        rt->Frame(0.02f);
        Input::EndFrame();
        Input::SetMouseButton(0, true);
        rt->Frame(0.02f);
        Input::EndFrame();
        Input::SetMouseButton(0, false);
        rt->Frame(0.02f);
        Input::EndFrame();
    }

    std::string dir;
    std::unique_ptr<Runtime> rt;
    testsupport::LocalHttpServer server;
    std::atomic<int> hits{0};
    std::atomic<int> status{200};
    std::vector<std::string> opened;
};

TEST_F(RemoteBannerTest, CacheFilesAreNamedByTheWholeLink) {
    RemoteIntroAds& b = Banner("https://example.org/a/b1.png");
    const std::string a = b.CacheFile("https://example.org/a/b1.png");
    EXPECT_NE(a, b.CacheFile("https://example.org/b/b1.png")) << "the same last part, two images";
    EXPECT_EQ(a, b.CacheFile("https://example.org/a/b1.png"));
    // rfind with position 0 can match at the very start only, so this checks that the file lies in
    // the cache folder.
    EXPECT_EQ(a.rfind(dir, 0), 0u);
    EXPECT_EQ(a.find("/../"), std::string::npos);
}

TEST_F(RemoteBannerTest, TheImageIsDownloadedOnceThenReadFromItsCache) {
    const std::string link = server.Url("/a/b1.png");
    RemoteIntroAds& first = Banner(link);
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(hits, 1);
    // Kept as a copy, because the next Banner call destroys first.
    const std::string file = first.CacheFile(link);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(first.sceneObject().GetComponent<UiTexture>()->texture()->width(), 8);

    // The server now refuses the image, so the second banner can only show it from the cache.
    status = 404;
    RemoteIntroAds& second = Banner(link);
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(hits, 1) << "read from the cache";

    // Another image with the same last part is its own download.
    status = 200;
    RemoteIntroAds& other = Banner(server.Url("/b/b1.png"));
    ASSERT_TRUE(Run(other));
    EXPECT_EQ(hits, 2);

    // A damaged cache file is not shown: the image is fetched again and the file replaced.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture";
    RemoteIntroAds& again = Banner(link);
    ASSERT_TRUE(Run(again));
    // The cache file exists but cannot be read as an image, so this run adds a third request.
    EXPECT_EQ(hits, 3);
    // "not a picture" is 13 bytes long, so more than 20 means the file was written anew.
    EXPECT_GT(std::filesystem::file_size(file), 20u);
}

TEST_F(RemoteBannerTest, AFailedDownloadKeepsNoFile) {
    status = 500;
    const std::string link = server.Url("/a/b1.png");
    RemoteIntroAds& b = Banner(link);
    // The banner starts in this frame. Without it loading() could still be false and the wait
    // below would end before the download began.
    rt->Frame(0.02f);
    ASSERT_TRUE(testsupport::PumpUntil(*rt, [&] { return !b.loading(); }, 5));
    EXPECT_FALSE(b.imageShown());
    // One request: the failure is not tried again while the test waits.
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(std::filesystem::exists(b.CacheFile(link)));
}

TEST_F(RemoteBannerTest, OnlyAClickOnTheBannerOpensItsTarget) {
    RemoteIntroAds& b = Banner(server.Url("/a/b1.png"), "https://example.org/go");
    ASSERT_TRUE(Run(b));
    // The rectangle is read after the banner has run, when its place on the screen is known.
    const UiRect r = b.sceneObject().GetComponent<Widget>()->screenRect();
    // 40 pixels outside the corner on both axes.
    ClickAt({r.min.x - 40, r.min.y - 40});
    EXPECT_TRUE(opened.empty()) << "a click beside the banner";
    ClickAt((r.min + r.max) * 0.5f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/go"});
    ClickAt((r.min + r.max) * 0.5f);
    EXPECT_EQ(opened.size(), 1u) << "once";
}

TEST_F(RemoteBannerTest, LinksThatAreNotHttpsShowNothing) {
    // In turn: no image part, a target that is http, an image that is a local file, and an image
    // given as a relative path. One bad half is enough to show nothing.
    for (const std::string value : {"https://example.org/go", "http://example.org/go;https://example.org/b.png",
                                    "https://example.org/go;file:///etc/passwd", "https://example.org/go;../b1.png"}) {
        SCOPED_TRACE(value);
        rt.reset();  // runtimes nest: the old one goes first
        rt = std::make_unique<Runtime>();
        SceneObject& o = rt->CreateObject("Banner");
        o.AddComponent<UiTexture>();
        // allowLoopbackHttpForTests keeps its default here, unlike in Banner, so the ordinary rule
        // for links applies.
        auto& banner = o.AddComponent<RemoteIntroAds>();
        Prefs::SetString(RemoteIntroAds::kBannerKey, value);
        rt->Frames(3, 0.02f);
        EXPECT_FALSE(banner.imageShown());
        EXPECT_FALSE(o.activeSelf()) << "no default target: no banner";
    }
    // No request reached the local server in any of the four cases.
    EXPECT_EQ(hits, 0);
}

}  // namespace

#endif
