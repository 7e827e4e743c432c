// The daily report download against a local server: a good file replaces the stored reports
// and reloads the weathers; an HTTP error, a silent or dropped connection, an empty,
// report-less, cut-short, oversized or mostly foreign 200 leave both exactly as they were;
// and the 24-hour gate.
#include <gtest/gtest.h>

#ifdef ONDAVAR_HAVE_HTTPLIB

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/web/WebRequests.h"
#include "support/LocalHttp.h"
#include "world/TW_Main.h"
#include "world/TW_RemoteMeteo.h"
#include "world/TW_Weather.h"
#include "world/WeatherWorld.h"

namespace {

using testsupport::LocalHttpServer;
using testsupport::PumpUntil;
using testsupport::RawReplyServer;
using testsupport::SilentSocket;

// Runs the report download against local servers and checks what it leaves in the preferences and
// in the loaded weathers. The fixture stores one set of reports, loads it and serves replies of
// many kinds under different paths. Run sets the address, creates the download component and runs
// frames until it ends as stored, failed or skipped. Tests that expect no change take a snapshot
// first and compare it afterwards. The time of the last attempt also lives in the preferences and
// blocks a further download for a day, so a test making several attempts has to delete or
// overwrite it in between.
const std::string kStored =
    "LIBG 261150Z 31012KT 9999 FEW025 16/09 Q1018\n"
    "LICC 261150Z 22008KT CAVOK 18/10 Q1016\n";
// Differs from the stored set in ways the weathers show: LIBG turns from clear to rain under
// overcast, LICC's wind comes in metres per second, and a third station is added.
const std::string kFresh =
    "LIBG 261250Z 18020KT 4000 RA OVC010 12/10 Q1002\n"
    "LICC 261250Z 27005MPS 9999 SCT030 19/10 Q1015\n"
    "KJFK 261251Z 31014KT 10SM FEW250 M02/M14 A3012 RMK AO2 SLP201\n";

class WeatherDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        weathertest::UseTestWorld();
        // The reports must be stored before LoadWeathers, which builds the weathers and the
        // airports' current weather from them.
        engine::Prefs::SetString(TW_Main::ReportsKey, kStored);
        TW_Main::LoadWeathers();
        // Short, so that the tests with a silent server end quickly. The component takes the value
        // over when it is added.
        engine::Prefs::SetFloat(TW_RemoteMeteo::TimeoutKey, 0.3f);
        auto serve = [this](const char* path, int status, std::string body) {
            // The handler runs later, when a request arrives, so status and body are captured by
            // value; references to the parameters would dangle by then.
            server.server().Get(path, [this, status, body](const httplib::Request&, httplib::Response& res) {
                ++hits;
                res.status = status;
                res.set_content(body, "text/plain");
            });
        };
        serve("/airportmetars.txt", 200, kFresh);
        serve("/missing", 404, "<html><body>404 Not Found</body></html>");
        serve("/error", 500, kFresh);  // a good body under an error status still is an error
        serve("/empty", 200, "");
        serve("/page", 200, "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>\n");
        serve("/blank", 200, "\n\n  \n");
        // A captive portal's page that happens to hold one report-like line.
        serve("/portal", 200,
              "<html>\n<head><title>Sign in</title></head>\n<body>\n<p>Welcome aboard</p>\n"
              "LIBG 261250Z 18020KT\n<form action=\"/login\"></form>\n</body>\n</html>\n");
        // Real reports, but far more than any report file holds.
        std::string huge;
        while (huge.size() <= TW_RemoteMeteo::MaxBytes) huge += kFresh;
        // The loop stops at the first whole number of copies above the limit, so the reply
        // consists of complete, valid lines and size is the one thing wrong with it.
        serve("/huge", 200, huge);
    }
    void TearDown() override { weathertest::LeaveTestWorld(); }

    // Starts a download component at the address and runs frames until it has decided.
    TW_RemoteMeteo& Run(const std::string& url, float dt = 0.02f, double realSeconds = 30) {
        // The address must be stored before the component is added, because that is when it is
        // read. BypassProxy can follow, since the request does not start before the first frame.
        // The parameter dt is the game time of a frame, realSeconds the limit on the real wait. If
        // that limit runs out, the component is returned in an unfinished state and the caller's
        // state check fails.
        engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, url);
        auto& meteo = runtime.CreateObject("meteo").AddComponent<TW_RemoteMeteo>();
        meteo.BypassProxy = true;
        PumpUntil(
            runtime,
            [&] {
                return meteo.state() == TW_RemoteMeteo::State::Stored ||
                       meteo.state() == TW_RemoteMeteo::State::Failed ||
                       meteo.state() == TW_RemoteMeteo::State::Skipped;
            },
            realSeconds, dt);
        return meteo;
    }

    // Holds shared pointers and not copies of the weathers. The old records therefore stay alive,
    // a reloaded record cannot reuse an old address, and comparing pointers reveals a reload even
    // when the contents are equal.
    struct Snapshot {
        std::string stored;
        std::vector<std::shared_ptr<TW_Weather>> weathers;
        std::vector<std::shared_ptr<TW_Weather>> current;
    };
    static Snapshot Take() {
        Snapshot s{engine::Prefs::GetString(TW_Main::ReportsKey), TW_Main::Weathers, {}};
        // One entry per airport in the order of the airport list, so two snapshots can be compared
        // element by element.
        for (const auto& a : TW_Main::Airports) s.current.push_back(a->CurrentWeather);
        return s;
    }
    static void ExpectUnchanged(const Snapshot& before) {
        const Snapshot now = Take();
        EXPECT_EQ(now.stored, before.stored);
        EXPECT_EQ(now.weathers, before.weathers);  // the very same records
        EXPECT_EQ(now.current, before.current);
    }
    // stoll throws on an empty or non-numeric value, so a missing stamp fails the calling test.
    static long long StampedTicks() { return std::stoll(engine::Prefs::GetString(TW_RemoteMeteo::LastDownloadKey)); }

    engine::Runtime runtime;
    LocalHttpServer server;
    // Atomic because the server's handlers count on their own threads while the test reads the
    // value.
    std::atomic<int> hits{0};
};

TEST_F(WeatherDownloadTest, AGoodFileReplacesTheReportsAndReloadsTheWeathers) {
    const auto oldLibg = TW_Main::getAirport("LIBG")->CurrentWeather;
    // Makes sure the starting weather is clear; otherwise the storm expected later would not prove
    // a reload.
    ASSERT_EQ(oldLibg->WeatherType, TW_WeatherType::Clear);
    const long long before = engine::DateTime::Now().Ticks();
    TW_RemoteMeteo& meteo = Run(server.Url("/airportmetars.txt"));
    ASSERT_EQ(meteo.state(), TW_RemoteMeteo::State::Stored);
    EXPECT_EQ(engine::Prefs::GetString(TW_Main::ReportsKey), kFresh);
    ASSERT_EQ(TW_Main::Weathers.size(), 3u);
    const auto libg = TW_Main::getAirport("LIBG")->CurrentWeather;
    EXPECT_NE(libg, oldLibg);
    EXPECT_EQ(libg->WeatherType, TW_WeatherType::Storm);
    // The kept text begins at the first blank of the line, so the station name is gone and the
    // leading space stays.
    EXPECT_EQ(libg->Metar, " 261250Z 18020KT 4000 RA OVC010 12/10 Q1002");
    // 27005MPS is already in metres per second, so the 5 is taken over without conversion.
    EXPECT_FLOAT_EQ(TW_Main::getAirport("LICC")->CurrentWeather->Wind, 5);
    EXPECT_GE(StampedTicks(), before);
    EXPECT_EQ(hits, 1);
}

TEST_F(WeatherDownloadTest, FailuresLeaveReportsAndWeathersAsTheyWere) {
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"HTTP 404", "/missing"}, {"HTTP 500", "/error"}, {"empty 200", "/empty"},
        {"error page 200", "/page"}, {"blank lines 200", "/blank"},
        {"portal page with one report line", "/portal"}, {"reply over the size limit", "/huge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure of the previous case has stamped its attempt, and with that stamp in place
        // this run would be skipped instead of failing.
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        const Snapshot before = Take();
        engine::Log::StartCapture();
        TW_RemoteMeteo& meteo = Run(server.Url(c.path));
        engine::Log::StopCapture();
        EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Failed);
        ExpectUnchanged(before);
        EXPECT_TRUE(engine::Prefs::HasKey(TW_RemoteMeteo::LastDownloadKey));  // the attempt counts
    }
}

TEST_F(WeatherDownloadTest, ABodyWithoutALengthCountsOnlyWhenItEndsWithALineFeed) {
    // Without a Content-Length the end of the body is simply the end of the connection, so a
    // finished reply and a dropped one look alike at the HTTP level. The final line feed is what
    // tells them apart.
    const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    {
        SCOPED_TRACE("closed in the middle of a line");
        const Snapshot before = Take();
        // Taking off 20 characters ends the text just after the A of A3012. The first two reports
        // are still complete and readable, so the reply must be refused for its ending and not for
        // its contents.
        RawReplyServer cut(head + kFresh.substr(0, kFresh.size() - 20));
        engine::Log::StartCapture();
        EXPECT_EQ(Run(cut.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Failed);
        EXPECT_TRUE(engine::Log::CapturedContains("cut short"));
        engine::Log::StopCapture();
        ExpectUnchanged(before);
    }
    {
        SCOPED_TRACE("closed after the last line feed");
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        RawReplyServer whole(head + kFresh);
        EXPECT_EQ(Run(whole.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Stored);
        EXPECT_EQ(engine::Prefs::GetString(TW_Main::ReportsKey), kFresh);
    }
    {
        SCOPED_TRACE("a declared length met, no final line feed");
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        // Without its last line feed this body would be refused if it had no length. Here the
        // declared length equals the size received, which proves it complete.
        const std::string body = kStored.substr(0, kStored.size() - 1);
        RawReplyServer framed("HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_EQ(Run(framed.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Stored);
        // The text is stored exactly as received, with no line feed added.
        EXPECT_EQ(engine::Prefs::GetString(TW_Main::ReportsKey), body);
    }
}

TEST_F(WeatherDownloadTest, SilentAndDroppedConnectionsChangeNothing) {
    SilentSocket socket;
    {
        SCOPED_TRACE("silent server, clock stopped: the real-time limit ends the wait");
        // Game time stands still, so a count of frame times would never reach the limit of 0.3 s.
        runtime.SetTimeScale(0);
        const Snapshot before = Take();
        TW_RemoteMeteo& meteo = Run(socket.Url("/airportmetars.txt"));
        EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Failed);
        ExpectUnchanged(before);
        runtime.SetTimeScale(1);
    }
    {
        SCOPED_TRACE("silent server, long frames: the game-time count ends the wait");
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        // At 0.3 s of game time per frame the 20 s are used up after about 67 frames. Run gets
        // just 2 real seconds, so the real-time limit of 20 s cannot be what ends the wait.
        engine::Prefs::SetFloat(TW_RemoteMeteo::TimeoutKey, 20);
        const Snapshot before = Take();
        TW_RemoteMeteo& meteo = Run(socket.Url("/airportmetars.txt"), 0.3f, 2);
        EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Failed);
        EXPECT_EQ(engine::WebRequests::Current().pendingCount(), 0u);  // the request was given up
        ExpectUnchanged(before);
    }
    {
        SCOPED_TRACE("dropped connection");
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        const Snapshot before = Take();
        engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, socket.Url("/airportmetars.txt"));
        // Run is not used here because it would wait for an end state without giving the test a
        // chance to drop the connection.
        auto& meteo = runtime.CreateObject("meteo").AddComponent<TW_RemoteMeteo>();
        meteo.BypassProxy = true;
        // Two frames are enough to get the request under way, so the drop hits a request already
        // waiting for its answer.
        runtime.Frames(2, 0.02f);
        ASSERT_EQ(meteo.state(), TW_RemoteMeteo::State::Requesting);
        // Drop every connection the request makes (the silent cases above left some queued).
        PumpUntil(runtime, [&] {
            // The condition has a side effect on purpose: it drops a connection each time it is
            // evaluated, until the component's state shows the end.
            socket.DropNext(0);
            return meteo.state() == TW_RemoteMeteo::State::Failed || meteo.state() == TW_RemoteMeteo::State::Stored;
        });
        EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Failed);
        ExpectUnchanged(before);
    }
}

TEST_F(WeatherDownloadTest, AtMostOneAttemptEvery24Hours) {
    // Read once, so the stamps and the final comparisons refer to the same moment.
    const engine::DateTime now = engine::DateTime::Now();
    auto stamp = [](const engine::DateTime& t) {
        engine::Prefs::SetString(TW_RemoteMeteo::LastDownloadKey, std::to_string(t.Ticks()));
    };
    {
        SCOPED_TRACE("an hour ago: skipped");
        stamp(now.AddHours(-1));
        engine::Log::StartCapture();
        EXPECT_EQ(Run(server.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Skipped);
        EXPECT_TRUE(engine::Log::CapturedContains("SKIP METEO"));
        engine::Log::StopCapture();
        EXPECT_EQ(hits, 0);
        EXPECT_EQ(engine::Prefs::GetString(TW_Main::ReportsKey), kStored);
    }
    {
        SCOPED_TRACE("after a failed attempt the next one waits too");
        engine::Prefs::DeleteKey(TW_RemoteMeteo::LastDownloadKey);
        EXPECT_EQ(Run(server.Url("/missing")).state(), TW_RemoteMeteo::State::Failed);
        EXPECT_EQ(Run(server.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Skipped);
        // The one hit is the failed request; the skipped attempt never reached the server.
        EXPECT_EQ(hits, 1);
    }
    struct Due {
        const char* name;
        std::string stored;
    };
    const Due due[] = {
        {"25 hours ago", std::to_string(now.AddHours(-25).Ticks())},
        {"two days ahead: the clock went back", std::to_string(now.AddHours(48).Ticks())},
        {"not a tick count", "yesterday"},
    };
    for (const Due& d : due) {
        SCOPED_TRACE(d.name);
        engine::Prefs::SetString(TW_RemoteMeteo::LastDownloadKey, d.stored);
        engine::Log::StartCapture();
        // The stamp must lie between now and 24 hours ago to block a download. One that is older,
        // in the future or unreadable lets it start, so a clock set back or a damaged value cannot
        // block downloads for good.
        EXPECT_EQ(Run(server.Url("/airportmetars.txt")).state(), TW_RemoteMeteo::State::Stored);
        engine::Log::StopCapture();
        EXPECT_GE(StampedTicks(), now.Ticks());
    }
    {
        SCOPED_TRACE("a shorter interval");
        stamp(now.AddHours(-2));
        engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, server.Url("/airportmetars.txt"));
        auto& meteo = runtime.CreateObject("meteo").AddComponent<TW_RemoteMeteo>();
        meteo.BypassProxy = true;
        meteo.CheckHoursInterval = 1;
        // Asks the gate directly without running a frame, so no request starts. Two hours have
        // passed, which meets the interval of 1 but would not meet the 24 hours used above.
        EXPECT_TRUE(meteo.DownloadDue(now));
    }
}

TEST_F(WeatherDownloadTest, WithoutNetworkNothingStarts) {
    engine::WebRequests::Current().SetReachable(false);
    const Snapshot before = Take();
    engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, server.Url("/airportmetars.txt"));
    auto& meteo = runtime.CreateObject("meteo").AddComponent<TW_RemoteMeteo>();
    runtime.Frames(5, 0.02f);
    // Idle is not among the end states Run waits for, so this test runs a few frames itself.
    EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Idle);
    // No attempt was made, so none is stamped, and the download stays due for when the network
    // returns.
    EXPECT_FALSE(engine::Prefs::HasKey(TW_RemoteMeteo::LastDownloadKey));
    EXPECT_EQ(hits, 0);
    ExpectUnchanged(before);
}

TEST_F(WeatherDownloadTest, SettingsGiveTheAddressAndTheTimeOut) {
    engine::Prefs::DeleteKey(TW_RemoteMeteo::UrlKey);
    engine::Prefs::DeleteKey(TW_RemoteMeteo::TimeoutKey);
    engine::WebRequests::Current().SetReachable(false);  // look, don't fetch
    auto& a = runtime.CreateObject("a").AddComponent<TW_RemoteMeteo>();
    EXPECT_EQ(a.ConfigUrlPrefix, TW_RemoteMeteo::DefaultUrl);
    EXPECT_EQ(a.TimeoutSeconds, 30);
    engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, "https://reports.example.org/m.txt");
    // A time-out below zero makes no sense, so the component falls back to its default of 30 s, as
    // it does when the setting is missing.
    engine::Prefs::SetFloat(TW_RemoteMeteo::TimeoutKey, -4);
    engine::Log::StartCapture();
    auto& b = runtime.CreateObject("b").AddComponent<TW_RemoteMeteo>();
    engine::Log::StopCapture();
    EXPECT_EQ(b.ConfigUrlPrefix, "https://reports.example.org/m.txt");
    EXPECT_EQ(b.TimeoutSeconds, 30);
}

}  // namespace

#endif
