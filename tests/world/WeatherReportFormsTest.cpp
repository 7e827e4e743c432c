// Public report-file forms (date lines, METAR/SPECI prefixes, a trailing "="), read as one
// report a line; the download placed in the menu scene runs once against a local server and not
// again within the day; no download without an address.
#include <gtest/gtest.h>

#include "core/LevelScenes.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_Main.h"
#include "world/TW_RemoteMeteo.h"
#include "world/WeatherWorld.h"

#ifdef ONDAVAR_HAVE_HTTPLIB
#include <atomic>

#include "support/LocalHttp.h"
#endif

namespace {

// Each row's text goes through NormaliseReports and the whole result is compared, so blank lines,
// lines of spaces and a missing last line feed count too. A date line leaves with its own line
// feed, while the blank line between two reports stays.
TEST(WeatherReportForms, PublicFileFormsBecomeOneReportALine) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // The second row is used again by index after the loop, so a row inserted before it would
    // change what the WhyRefused check reads.
    const Case cases[] = {
        {"plain lines stay as they are", "LIBG 261150Z 31012KT 9999 FEW025 16/09 Q1018\n  \n",
         "LIBG 261150Z 31012KT 9999 FEW025 16/09 Q1018\n  \n"},
        {"a cycle file's date lines go",
         "2024/05/17 12:00\nLIBG 171150Z 31012KT CAVOK 16/09 Q1018\n\n2024/05/17 11:50\nLICC 171150Z 22008KT CAVOK 18/10 Q1016\n",
         "LIBG 171150Z 31012KT CAVOK 16/09 Q1018\n\nLICC 171150Z 22008KT CAVOK 18/10 Q1016\n"},
        {"prefixes and end marks go",
         "METAR LIBG 171150Z 31012KT CAVOK 16/09 Q1018=\nSPECI LICC 171210Z 22018KT 4000 RA BKN008 15/13 Q1010 =\n",
         "LIBG 171150Z 31012KT CAVOK 16/09 Q1018\nLICC 171210Z 22018KT 4000 RA BKN008 15/13 Q1010\n"},
        {"no final line feed is kept so", "METAR KJFK 171151Z 31014KT 10SM FEW250 M02/M14 A3012=",
         "KJFK 171151Z 31014KT 10SM FEW250 M02/M14 A3012"},
        {"a date-like report time is not a date line", "2024/05/17 12:00:00\n", "2024/05/17 12:00:00\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(TW_RemoteMeteo::NormaliseReports(c.in), c.out) << c.name;
    // A cycle file is all reports once read so.
    EXPECT_EQ(TW_RemoteMeteo::WhyRefused(TW_RemoteMeteo::NormaliseReports(cases[1].in), false), "");
}

// Two frames are enough for the component to settle in Skipped. The last-download key must stay
// unset, so a start without an address does not count as the day's download.
TEST(WeatherReportForms, WithoutAnAddressNothingIsFetched) {
    weathertest::UseTestWorld();
    engine::Runtime rt;
    auto& meteo = rt.CreateObject("meteo").AddComponent<TW_RemoteMeteo>();
    rt.Frames(2, 0.02f);
    EXPECT_EQ(meteo.state(), TW_RemoteMeteo::State::Skipped);
    EXPECT_FALSE(engine::Prefs::HasKey(TW_RemoteMeteo::LastDownloadKey));
    weathertest::LeaveTestWorld();
}

#ifdef ONDAVAR_HAVE_HTTPLIB
// The server, its hit counter and the preferences outlive both starts, while each start builds its
// own Runtime. What makes the second start skip can therefore come only from state kept outside
// the scene.
TEST(WeatherReportForms, TheMenuSceneDownloadsOnceADayAndReadsACycleFile) {
    weathertest::UseTestWorld();
    testsupport::LocalHttpServer server;
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> hits{0};
    server.server().Get("/cycle.txt", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        // The reply mixes date lines, prefixes, end marks and a blank line, so the stored text
        // below shows that it was normalised before it was kept.
        res.set_content("2024/05/17 12:00\nMETAR LIBG 171150Z 18020KT 4000 RA OVC010 12/10 Q1002=\n\n"
                        "2024/05/17 11:50\nMETAR LICC 171150Z 27005MPS 9999 SCT030 19/10 Q1015=\n",
                        "text/plain");
    });
    // The address has to be in the preferences before the menu scene runs its first frame.
    engine::Prefs::SetString(TW_RemoteMeteo::UrlKey, server.Url("/cycle.txt"));
    RegisterLevelScenes();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        engine::Runtime rt;
        ASSERT_TRUE(rt.LoadSceneImmediate(kMenuSceneName));
        TW_RemoteMeteo* meteo = rt.FindObjectOfType<TW_RemoteMeteo>();
        ASSERT_NE(meteo, nullptr);
        meteo->BypassProxy = true;  // set before its first frame starts the download
        // Waits until the state has left both Idle and Requesting, so a download that has not
        // begun yet is not taken for a finished one.
        testsupport::PumpUntil(rt, [&] { return meteo->state() != TW_RemoteMeteo::State::Idle &&
                                                meteo->state() != TW_RemoteMeteo::State::Requesting; },
                               10);
        EXPECT_EQ(meteo->state(), start == 0 ? TW_RemoteMeteo::State::Stored : TW_RemoteMeteo::State::Skipped);
    }
    // Still one after two starts: the second was skipped without a request reaching the server.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(engine::Prefs::GetString(TW_Main::ReportsKey),
              "LIBG 171150Z 18020KT 4000 RA OVC010 12/10 Q1002\n\nLICC 171150Z 27005MPS 9999 SCT030 19/10 Q1015\n");
    // The parsed list is static and is read here after both runtimes are gone.
    EXPECT_EQ(TW_Main::Weathers.size(), 2u);
    Master::ResetForTests();
    weathertest::LeaveTestWorld();
}
#endif

}  // namespace
