// The remote configuration: the file's allow-list and value checks (a bad value refuses the
// whole file), both fetchers against a local server and a local file, the timestamp only after
// a reply, and nothing fetched without a configured address.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "core/Master.h"
#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/web/WebRequests.h"
#include "frontend/RemoteConfig.h"
#include "frontend/RemoteConfigFile.h"
#include "frontend/RemoteConfigScript.h"

#ifdef ONDAVAR_HAVE_HTTPLIB
#include "support/LocalHttp.h"
#endif

namespace {

using Empty = RemoteConfigFile::EmptyValue;
using Outcome = RemoteConfigFetch::Outcome;

// A fixture for both fetchers. A test starts with an in-memory preference store, a reset Master
// and a cleared analytics list, so a key or event found later was put there by the test or by the
// code it ran.
class RemoteConfigTest : public ::testing::Test {
protected:
    // Some tests also call this by hand inside their loops to give each case a new store, so it
    // has to stay repeatable. It swaps the whole store instead of erasing single keys.
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        engine::Analytics::Clear();
    }
    void TearDown() override { Master::ResetForTests(); }

    // The string stored under each key, none for a missing key.
    static std::map<std::string, std::optional<std::string>> Read(std::initializer_list<const char*> keys) {
        // A missing key and a stored empty string have to stay apart here, because the two ways of
        // treating an empty value differ in just that: Store leaves "" behind, Delete leaves no
        // key.
        std::map<std::string, std::optional<std::string>> out;
        for (const char* k : keys)
            out[k] = engine::Prefs::HasKey(k) ? std::optional<std::string>(engine::Prefs::GetString(k)) : std::nullopt;
        return out;
    }
};

// Runs the parser through Apply and looks at the resulting store, not at the parsed list. Unknown
// keys and lines without '=' are passed over and the file still counts as good, unlike a bad
// value, which refuses it.
TEST_F(RemoteConfigTest, FileLinesBecomeSettingsByTheRulesOfEachFetcher) {
    struct Case {
        const char* name;
        const char* text;
        Empty empty;
        std::map<std::string, std::optional<std::string>> expect;
    };
    // The second line has nothing after its '=', which is where the two modes part. The third has
    // two: the split is at the first one, so the key is PRIVACY_REMOTE_VER and the value is "x=y".
    const std::string three = "PRIVACY_TITLE_EN=1\nPRIVACY_TEXT_EN=\nPRIVACY_REMOTE_VER=x=y\n";
    // A nullopt in the expectation means that the key must be absent. In the third case
    // "PRIVACY_SHOW = YES\r" has to yield the key PRIVACY_SHOW and the value YES, so blanks and
    // the carriage return are dropped on both sides.
    const Case cases[] = {
        {"stored empty", three.c_str(), Empty::Store,
         {{"PRIVACY_TITLE_EN", "1"}, {"PRIVACY_TEXT_EN", ""}, {"PRIVACY_REMOTE_VER", "x=y"}}},
        {"deleted empty", three.c_str(), Empty::Delete,
         {{"PRIVACY_TITLE_EN", "1"}, {"PRIVACY_TEXT_EN", std::nullopt}, {"PRIVACY_REMOTE_VER", "x=y"}}},
        {"carriage returns and blanks", "PRIVACY_SHOW = YES\r\nREQUIRED_VERSION=1.2.3 \r\n\r\n", Empty::Store,
         {{"PRIVACY_SHOW", "YES"}, {"REQUIRED_VERSION", "1.2.3"}}},
        {"keys off the list", "SoundOn=0\nPRIVACY_VER=9\nMeteoUrl=https://x.example/m\nPRIVACY_SHOW=YES\n",
         Empty::Store, {{"SoundOn", "1"}, {"PRIVACY_VER", std::nullopt}, {"MeteoUrl", std::nullopt},
                        {"PRIVACY_SHOW", "YES"}}},
        {"lines without '=' skipped", "hello\n\nPRIVACY_LINK=https://example.org/privacy", Empty::Store,
         {{"PRIVACY_LINK", "https://example.org/privacy"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, otherwise a key written by one case could satisfy the next.
        SetUp();
        // The file of the fourth case says SoundOn=0. The 1 stored here must survive, which proves
        // that a key off the list is ignored even when it already exists.
        engine::Prefs::SetString("SoundOn", "1");
        // With an old value in place, Delete has to remove it and Store has to overwrite it.
        // Without it, a parser that simply ignored the empty line would pass the Delete case too.
        engine::Prefs::SetString("PRIVACY_TEXT_EN", "old");
        EXPECT_TRUE(RemoteConfigFile::Apply(c.text, c.empty));
        for (const auto& [key, value] : c.expect) EXPECT_EQ(Read({key.c_str()})[key], value) << key;
    }
}

// The whole file is judged before anything is written. If Apply stored lines as it read them, the
// good first line would already be in the store when the bad one turned up.
TEST_F(RemoteConfigTest, ABadValueAnywhereRefusesTheWholeFile) {
    // Each text starts with a valid PRIVACY_SHOW=YES, so that a partial application would be
    // visible. The fifth has its bad line between two good ones, to catch writes on either side of
    // it.
    const char* const files[] = {
        "PRIVACY_SHOW=YES\nPRIVACY_LINK=http://example.org/privacy\n",
        "PRIVACY_SHOW=YES\nPRIVACY_LINK=file:///etc/passwd\n",
        "PRIVACY_SHOW=YES\nPRIVACY_LINK=../x\n",
        "PRIVACY_SHOW=YES\nPRIVACY_LINK=javascript:alert(1)\n",
        "PRIVACY_SHOW=YES\nREQUIRED_VERSION=1.2;rm\nPRIVACY_REMOTE_VER=4\n",  // mid-file
        "PRIVACY_SHOW=YES\nRemote_Banner=https://example.org/go\n",           // no image link
        "PRIVACY_SHOW=YES\nRemote_Banner=https://example.org/go;http://example.org/b.png\n",
        "PRIVACY_SHOW=YES\nPRIVACY_TEXT_EN=a\x01z\n",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        SetUp();
        // The opposite of what the files say: a single applied line would turn it to YES.
        engine::Prefs::SetString("PRIVACY_SHOW", "NO");
        EXPECT_FALSE(RemoteConfigFile::Parse(text, Empty::Store).ok());
        // The third argument holds extra pairs that are written together with the file's settings.
        // They must share its fate, or a refused file would still leave its stamp behind.
        EXPECT_FALSE(RemoteConfigFile::Apply(text, Empty::Store, {{"stamp", "1"}}));
        EXPECT_EQ(engine::Prefs::GetString("PRIVACY_SHOW"), "NO") << "nothing of the file applied";
        EXPECT_FALSE(engine::Prefs::HasKey("PRIVACY_REMOTE_VER"));
        EXPECT_FALSE(engine::Prefs::HasKey("stamp")) << "nor what goes with it";
    }
    // The counterpart to the two banner cases above: with an https address on both sides of the
    // ';' the same key is accepted, so those two fail by their links and not by the key.
    EXPECT_TRUE(RemoteConfigFile::Parse("Remote_Banner=https://example.org/go;https://example.org/b.png\n",
                                        Empty::Store).ok());
}

// An address is the prefix plus "cfg_", the given name and ".txt". An empty result stands for a
// refused prefix.
TEST_F(RemoteConfigTest, AddressesAreHttpsOrALocalFolder) {
    // The slash at the end of the prefix is not doubled, and where it is missing, as in the next
    // case, one is put in.
    EXPECT_EQ(RemoteConfigFile::Address("https://cfg.example/game/", "google", false),
              "https://cfg.example/game/cfg_google.txt");
    EXPECT_EQ(RemoteConfigFile::Address("/srv/cfg", "google", false), "/srv/cfg/cfg_google.txt");
    // "cfg" and "-x" are no absolute paths, and "/srv/../etc" is one but climbs with "..", so it
    // is refused as well.
    for (const char* refused : {"http://cfg.example", "ftp://cfg.example", "cfg", "-x", "/srv/../etc", ""})
        EXPECT_EQ(RemoteConfigFile::Address(refused, "google", false), "") << refused;
    EXPECT_EQ(RemoteConfigFile::Address("http://cfg.example", "google", true), "") << "the test seam is loopback only";
    // With the flag set, plain http to the loopback address passes and the port is kept. The
    // server tests below depend on this.
    EXPECT_EQ(RemoteConfigFile::Address("http://127.0.0.1:8080", "google", true), "http://127.0.0.1:8080/cfg_google.txt");
}

// Both fetchers are started without an address. The first still has to report its end, since
// whoever waits on OnEnd would otherwise wait for good.
TEST_F(RemoteConfigTest, UnconfiguredNothingIsFetchedAndTheEndComesAtOnce) {
    engine::Runtime runtime;
    auto& script = runtime.CreateObject("rc").AddComponent<RemoteConfigScript>();
    int ends = 0;
    // Subscribed before the first frame runs. The end must therefore come from a frame and not
    // from within AddComponent, or the count would stay 0.
    script.OnEnd.Subscribe([&] { ++ends; });
    runtime.CreateObject("rc2").AddComponent<RemoteConfig>();
    runtime.Frames(3, 0.02f);
    EXPECT_EQ(ends, 1);
    // No outcome at all is different from a failed one: it says that no fetch was tried.
    EXPECT_FALSE(script.outcome().has_value());
    EXPECT_EQ(runtime.System<engine::WebRequests>().pendingCount(), 0u);
    EXPECT_FALSE(engine::Prefs::HasKey(RemoteConfigScript::kLastUpdateKey));
    EXPECT_FALSE(engine::Prefs::HasKey(RemoteConfig::kLastDownloadKey));
    EXPECT_EQ(engine::Analytics::Events().size(), 0u);
}

// A folder as the prefix goes through no web request, so a few frames are enough and no server is
// needed.
TEST_F(RemoteConfigTest, ALocalFileIsReadDirectly) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ondavar-rc-test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the fetcher opens the file.
    std::ofstream(dir / "cfg_google.txt") << "REQUIRED_VERSION=2.0\n";
    // Here the address comes from the stored preference and not from the component's own field, so
    // it must be in the store before the script runs.
    engine::Prefs::SetString(RemoteConfigScript::kUrlKey, dir.string());
    engine::Runtime runtime;
    auto& script = runtime.CreateObject("rc").AddComponent<RemoteConfigScript>();
    runtime.Frames(3, 0.02f);
    EXPECT_TRUE(script.ended());
    EXPECT_EQ(script.outcome(), Outcome::Applied);
    EXPECT_EQ(engine::Prefs::GetString("REQUIRED_VERSION"), "2.0");
    std::filesystem::remove_all(dir);
}

#ifdef ONDAVAR_HAVE_HTTPLIB

// Runs the fetchers against a real server on this machine. Serve sets the reply, RunScript plays
// one complete fetch, and the counters tell how many requests arrived and how many ends were
// reported.
class RemoteConfigServerTest : public RemoteConfigTest {
protected:
    // The body is captured by value because the handler runs long after this call has returned.
    // The hits let a test tell a request that was never sent from one whose reply was dropped.
    void Serve(int status, std::string body) {
        server.server().Get("/cfg_google.txt", [this, status, body](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            res.set_content(body, "text/plain");
        });
    }
    // Sets the fields before the first frame is pumped, then pumps until the script has ended or
    // the limit of 10 is reached. The component belongs to the runtime, so the returned reference
    // lives as long as its object.
    RemoteConfigScript& RunScript(const std::string& prefix, float interval = 24) {
        auto& s = runtime.CreateObject("rc").AddComponent<RemoteConfigScript>();
        s.remoteConfigUrl = prefix;
        s.updateIntervalInHours = interval;
        s.allowLoopbackHttpForTests = true;
        s.OnEnd.Subscribe([this] { ++ends; });
        testsupport::PumpUntil(runtime, [&] { return s.ended(); }, 10);
        return s;
    }
    engine::Runtime runtime;
    testsupport::LocalHttpServer server;
    // Atomic because the server answers on its own thread while the test reads the count. OnEnd is
    // raised while the runtime is pumped, so a plain int will do for the ends.
    std::atomic<int> hits{0};
    int ends = 0;
};

TEST_F(RemoteConfigServerTest, AGoodReplyIsAppliedWithItsTimestamp) {
    Serve(200, "PRIVACY_SHOW=YES\r\nPRIVACY_REMOTE_VER=4\r\nSoundOn=0\r\n");
    // Taken before the request, so a correct timestamp cannot be smaller. The stored text is read
    // back as a whole number of ticks for the comparison.
    const long long before = engine::DateTime::Now().Ticks();
    RemoteConfigScript& s = RunScript(server.Url(""));
    EXPECT_EQ(s.outcome(), Outcome::Applied);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(engine::Prefs::GetString("PRIVACY_SHOW"), "YES");
    EXPECT_EQ(engine::Prefs::GetString("PRIVACY_REMOTE_VER"), "4");
    EXPECT_FALSE(engine::Prefs::HasKey("SoundOn"));
    EXPECT_GE(std::stoll(engine::Prefs::GetString(RemoteConfigScript::kLastUpdateKey)), before);
    // Within the interval the next start asks nothing.
    auto& again = runtime.CreateObject("again").AddComponent<RemoteConfigScript>();
    again.remoteConfigUrl = server.Url("");
    again.allowLoopbackHttpForTests = true;
    runtime.Frames(3, 0.02f);
    EXPECT_TRUE(again.ended());
    EXPECT_FALSE(again.outcome().has_value());
    // Still the one request of the first script: the second found the fresh timestamp and ended
    // without asking, although its address was just as good.
    EXPECT_EQ(hits, 1);
}

// The body would be a valid file, so the status alone has to keep it from being applied.
TEST_F(RemoteConfigServerTest, AnErrorReplyAppliesNothingAndLeavesTheNextStartDue) {
    Serve(500, "PRIVACY_SHOW=YES\n");
    RemoteConfigScript& s = RunScript(server.Url(""));
    EXPECT_EQ(s.outcome(), Outcome::DownloadError);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("PRIVACY_SHOW"));
    EXPECT_FALSE(engine::Prefs::HasKey(RemoteConfigScript::kLastUpdateKey)) << "no timestamp after a failure";
    EXPECT_TRUE(s.Due(engine::DateTime::Now()));
}

TEST_F(RemoteConfigServerTest, ASilentServerTimesOutAndStillEnds) {
    testsupport::SilentSocket silent;
    auto& s = runtime.CreateObject("rc").AddComponent<RemoteConfigScript>();
    s.remoteConfigUrl = silent.Url("");
    // Far below the 10 allowed for pumping, so the end has to come from the script's own timeout
    // and not from the test giving up.
    s.downloadTimeoutTime = 0.3f;
    s.allowLoopbackHttpForTests = true;
    testsupport::PumpUntil(runtime, [&] { return s.ended(); }, 10);
    EXPECT_EQ(s.outcome(), Outcome::Timeout);
    EXPECT_FALSE(engine::Prefs::HasKey(RemoteConfigScript::kLastUpdateKey));
}

TEST_F(RemoteConfigServerTest, PlainHttpByConfigurationIsNeverFetched) {
    // A good reply stands ready, so a count of 0 means that the request was never made, not that
    // it failed.
    Serve(200, "PRIVACY_SHOW=YES\n");
    auto& s = runtime.CreateObject("rc").AddComponent<RemoteConfigScript>();
    s.remoteConfigUrl = server.Url("");  // the seam is off
    runtime.Frames(5, 0.02f);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(hits, 0);
}

// The second fetcher uses Delete for empty values, has its own field for the address and reports
// its result as an analytics event.
TEST_F(RemoteConfigServerTest, TheLaterFetcherDeletesEmptyValuesAndReportsEachOutcome) {
    engine::Prefs::SetString("PRIVACY_TEXT_EN", "old");
    Serve(200, "PRIVACY_TITLE_EN=1\nPRIVACY_TEXT_EN=\nPRIVACY_REMOTE_VER=x=y\n");
    auto& rc = runtime.CreateObject("rc").AddComponent<RemoteConfig>();
    rc.ConfigUrlPrefix = server.Url("");
    rc.allowLoopbackHttpForTests = true;
    // One frame lets the component start its fetch. Without it the wait below could finish at
    // once, as nothing would be in progress yet.
    runtime.Frame(0.02f);
    testsupport::PumpUntil(runtime, [&] { return !rc.fetching(); }, 10);
    EXPECT_EQ(rc.outcome(), Outcome::Applied);
    EXPECT_FALSE(engine::Prefs::HasKey("PRIVACY_TEXT_EN"));
    EXPECT_EQ(engine::Prefs::GetString("PRIVACY_REMOTE_VER"), "x=y");
    const engine::AnalyticsEvent* e = engine::Analytics::Last("design");
    // The two checks stop the test before a null event or a missing id is dereferenced in the last
    // line.
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->Find("id"), nullptr);
    EXPECT_EQ(std::get<std::string>(e->Find("id")->value), "REMOTECONFIG:Updated");
}

#endif

}  // namespace
