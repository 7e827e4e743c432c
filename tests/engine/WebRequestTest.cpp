// Web requests against a local server: replies, HTTP errors, time-outs in real time whatever
// the time scale, dropped connections, refused schemes, the size limit, aborts and routines.
#include <gtest/gtest.h>

#ifdef ONDAVAR_HAVE_HTTPLIB

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/web/WebRequests.h"
#include "support/LocalHttp.h"

using namespace engine;
using testsupport::LocalHttpServer;
using testsupport::PumpUntil;
using testsupport::SilentSocket;

namespace {

// The proxy is bypassed because the servers here listen on this machine. The default limit of 5 s
// is shorter than the 10 s that RunToEnd pumps, so a stuck request times out before the pump gives
// up.
WebRequestOptions Local(double timeout = 5) {
    WebRequestOptions o;
    o.noProxy = true;
    o.timeoutSeconds = timeout;
    return o;
}

// Requests advance while the runtime runs frames, so a test starts one and then pumps frames until
// done() holds.
class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() {
        server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("EGLL 281150Z 24010KT 9999 FEW030 15/08 Q1020\n", "text/plain");
        });
        // The error page has a body so that a test can show that the text is kept for an HTTP
        // error too.
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 4096 bytes is well over the limit of 1000 set in the size test.
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ok");
        });
    }
    // The pump's own result is dropped here; a request that did not finish shows up in the
    // caller's check of result().
    WebRequestPtr RunToEnd(const std::string& url, const WebRequestOptions& o) {
        WebRequestPtr r = web().Get(url, o);
        PumpUntil(runtime, [&] { return r->done(); }, 10);
        return r;
    }
    WebRequests& web() { return runtime.System<WebRequests>(); }

    Runtime runtime;
    // Members are destroyed in reverse order, so the server stops before the runtime goes.
    LocalHttpServer server;
};

TEST_F(WebRequestTest, RepliesEndAsTheirKind) {
    struct Case {
        const char* path;
        WebRequest::Result result;
        long status;
        const char* bodyStart;
    };
    // The redirect row expects the status and body of /ok, which means the request follows the
    // redirect and reports the final reply.
    const Case cases[] = {
        {"/ok", WebRequest::Result::Success, 200, "EGLL 281150Z"},
        {"/moved", WebRequest::Result::Success, 200, "EGLL 281150Z"},
        {"/missing", WebRequest::Result::HttpError, 404, "<html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequestPtr r = RunToEnd(server.Url(c.path), Local());
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->ok(), c.result == WebRequest::Result::Success);
        EXPECT_EQ(r->status(), c.status);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(r->text().rfind(c.bodyStart, 0), 0u) << r->text();
        // The error text is empty exactly when the request succeeded, so a 404 carries one as well
        // as its body.
        EXPECT_EQ(r->error().empty(), r->ok()) << r->error();
    }
    // Finished requests must leave the pending count, although the test held handles to them.
    EXPECT_EQ(web().pendingCount(), 0u);
}

TEST_F(WebRequestTest, SilentServerTimesOutInRealTimeEvenWithTheClockStopped) {
    SilentSocket silent;
    // With a scale of 0 game time stands still, so a limit counted in game time would never run
    // out.
    runtime.SetTimeScale(0);
    const auto start = std::chrono::steady_clock::now();
    WebRequestPtr r = web().Get(silent.Url("/airportmetars.txt"), Local(0.3));
    // ASSERT, because the checks below mean nothing for a request that is still running.
    ASSERT_TRUE(PumpUntil(runtime, [&] { return r->done(); }, 5));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r->result(), WebRequest::Result::TimedOut) << r->error();
    EXPECT_FALSE(r->error().empty());
    // The lower bound leaves 0.05 s of slack under the 0.3 s limit. The upper one is generous for
    // slow machines but below the default of 5 s, so it shows that the option was used.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 3.0);
}

TEST_F(WebRequestTest, TransportFailuresAreReportedNotThrown) {
    {
        SCOPED_TRACE("dropped connection");
        SilentSocket dropper;
        WebRequestPtr r = web().Get(dropper.Url("/x"), Local());
        // The frame lets the request get under way, so that there is a connection for DropNext to
        // close.
        runtime.Frame(0.02f);
        ASSERT_TRUE(dropper.DropNext());
        PumpUntil(runtime, [&] { return r->done(); });
        EXPECT_EQ(r->result(), WebRequest::Result::TransportError);
        EXPECT_FALSE(r->error().empty());
        // No HTTP reply arrived, so there is no status to report.
        EXPECT_EQ(r->status(), 0);
    }
    {
        SCOPED_TRACE("refused connection");
        int port;
        { SilentSocket s; port = std::stoi(s.Url("").substr(17)); }  // closed again: nobody listens
        WebRequestPtr r = RunToEnd("http://127.0.0.1:" + std::to_string(port) + "/", Local());
        EXPECT_EQ(r->result(), WebRequest::Result::TransportError);
    }
    {
        SCOPED_TRACE("reply over the size limit");
        WebRequestOptions o = Local();
        o.maxBytes = 1000;
        WebRequestPtr r = RunToEnd(server.Url("/big"), o);
        // The server answered normally, yet a reply cut off by the limit counts as a transport
        // failure and not as a success with partial text.
        EXPECT_EQ(r->result(), WebRequest::Result::TransportError);
        EXPECT_NE(r->error().find("larger than 1000"), std::string::npos) << r->error();
    }
}

// A refused address is already done when Get returns, without a frame, and is not added to the
// pending requests. The caller still gets a request object to inspect, even for an empty address.
TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "gopher://x"}) {
        SCOPED_TRACE(url);
        WebRequestPtr r = web().Get(url, Local());
        EXPECT_TRUE(r->done());
        EXPECT_EQ(r->result(), WebRequest::Result::TransportError);
        EXPECT_TRUE(r->text().empty());
    }
    EXPECT_EQ(web().pendingCount(), 0u);
}

TEST_F(WebRequestTest, AbortEndsAPendingRequestAndTheRuntimeEndsTheRest) {
    SilentSocket silent;
    WebRequestPtr a = web().Get(silent.Url("/a"), Local());
    WebRequestPtr b = web().Get(silent.Url("/b"), Local());
    runtime.Frame(0.02f);
    web().Abort(a);
    // No frame runs between the abort and this check: Abort settles the result at once.
    EXPECT_EQ(a->result(), WebRequest::Result::Aborted);
    EXPECT_EQ(web().pendingCount(), 1u);
    // The optional lets the test destroy this runtime at a chosen point with reset(), while the
    // handle c stays readable.
    std::optional<Runtime> inner(std::in_place);  // a runtime of its own: its requests end with it
    WebRequestPtr c = inner->System<WebRequests>().Get(silent.Url("/c"), Local());
    inner->Frame(0.02f);
    EXPECT_FALSE(c->done());
    inner.reset();
    EXPECT_EQ(c->result(), WebRequest::Result::Aborted);
    // Ending the inner runtime leaves the outer one's request alone, though both wait on the same
    // socket.
    EXPECT_FALSE(b->done());
}

// The url must be set before Start runs. The test sets it after AddComponent and before the first
// frame, which is early enough.
class Fetcher : public Behaviour {
public:
    std::string url;
    std::string got;
    bool finished = false;
    void Start() override { StartCoroutine(Fetch()); }
    Routine Fetch() {
        WebRequestPtr r = WebRequests::Current().Get(url, Local());
        // The routine is suspended here while frames go on, and the reply's text is read after it
        // resumes.
        co_await WaitForRequest(r);
        got = r->text();
        // Set last, so that whoever sees finished can already read got.
        finished = true;
    }
};

TEST_F(WebRequestTest, ARoutineWaitsForItsRequest) {
    auto& f = runtime.CreateObject("fetch").AddComponent<Fetcher>();
    f.url = server.Url("/ok");
    ASSERT_TRUE(PumpUntil(runtime, [&] { return f.finished; }));
    EXPECT_EQ(f.got.rfind("EGLL", 0), 0u);
}

}  // namespace

#endif
