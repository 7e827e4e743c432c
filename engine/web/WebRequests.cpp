// Web requests over libcurl's multi interface: each frame one non-blocking perform and the
// collection of finished transfers, so nothing waits on the network.
#include "engine/web/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <mutex>

#include "engine/Log.h"

namespace engine {

// Runs GET requests on one libcurl multi handle without blocking the caller. Get sets up an easy
// handle inside an Active and adds it to active_; each Poll moves the transfers on, with WriteBody
// taking the data, and passes finished ones to Complete and then Remove. The caller shares the
// request object and reads the outcome there. Each Active must keep its address while its transfer
// runs, because libcurl holds pointers to it.
struct WebRequests::Active {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global set-up belongs to the process, so further WebRequests objects must not
    // repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Millis(double seconds) {
    // Written as a negation so that NaN lands here too. The answer is 1 because libcurl takes a
    // time-out of 0 as "use the default", which for the whole transfer means no limit.
    if (!(seconds > 0)) return 1;
    // Rounded up, so 0.0004 seconds becomes 1 rather than 0; the cap of one day, 86,400,000 ms,
    // fits a 32-bit long.
    return static_cast<long>(std::min(std::ceil(seconds * 1000.0), 24.0 * 3600 * 1000));
}

bool SchemeAllowed(const std::string& url) {
    auto starts = [&](const char* p) {
        const size_t n = std::char_traits<char>::length(p);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace

WebRequests::WebRequests() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("web: curl_multi_init failed; every request will fail");
}

WebRequests::~WebRequests() {
    while (!active_.empty()) {
        // Finished before it is removed, so a routine still holding the request sees it done
        // instead of waiting for ever.
        active_.back()->request->Finish(WebRequest::Result::Aborted, "aborted: the runtime ended");
        Remove(active_.size() - 1);
    }
    // Comes after the loop, since the easy handles have to leave the multi handle before it is
    // cleaned up.
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// The body goes into the request's own text, up to its limit: a larger reply stops the
// transfer instead of filling memory.
size_t WebRequests::WriteBody(char* data, size_t size, size_t count, void* user) {
    WebRequest& r = *static_cast<Active*>(user)->request;
    const size_t n = size * count;
    // Tested before appending, so the text never exceeds the limit. With maxBytes 100 and 90 held,
    // 10 more are kept and 11 are refused.
    if (r.text_.size() + n > r.options_.maxBytes) {
        r.overLimit_ = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    r.text_.append(data, n);
    return n;
}

WebRequestPtr WebRequests::Get(const std::string& url, const WebRequestOptions& options) {
    // The constructor is private to this friend class, so std::make_shared could not call it.
    std::shared_ptr<WebRequest> request(new WebRequest(url, options));
    // A failure gives back a finished request, not null, so callers handle it like one that failed
    // on the network.
    auto fail = [&](const std::string& why) {
        request->Finish(WebRequest::Result::TransportError, why);
        Log::Warning("web: GET " + url + " failed: " + why);
        return request;
    };
    if (!SchemeAllowed(url)) return fail("only http and https addresses are fetched");
    if (!multi_) return fail("no web request system");

    auto a = std::make_unique<Active>();
    a->easy = curl_easy_init();
    if (!a->easy) return fail("curl_easy_init failed");
    a->request = request;

    CURL* e = a->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // No signals: the game's loop must never be interrupted by libcurl's resolver alarms.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // SchemeAllowed sees only the first address; this holds redirects to the same schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects at 0 a redirect is not followed, and its 3xx status ends as HttpError.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(options.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     Millis(std::min(options.connectTimeoutSeconds, options.timeoutSeconds)));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Ondavar");
    if (options.noProxy) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, a.get());
    // Poll reads this pointer back to tell which Active a finished handle belongs to.
    curl_easy_setopt(e, CURLOPT_PRIVATE, a.get());

    if (CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), e); mc != CURLM_OK) {
        // Not in active_ yet, so Remove cannot free it.
        curl_easy_cleanup(e);
        return fail(std::string("curl_multi_add_handle: ") + curl_multi_strerror(mc));
    }
    active_.push_back(std::move(a));
    return request;
}

void WebRequests::Abort(const WebRequestPtr& request) {
    // A request that has already finished is no longer in the list, so aborting it changes nothing
    // and its result stands.
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i]->request == request) {
            active_[i]->request->Finish(WebRequest::Result::Aborted, "aborted");
            Remove(i);
            return;
        }
}

void WebRequests::Poll() {
    if (active_.empty() || !multi_) return;
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(m, &running); mc != CURLM_OK)
        Log::Warning(std::string("web: curl_multi_perform: ") + curl_multi_strerror(mc));
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Active* a = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&a));
        // The pointer is only compared here, and used once it is known to be in the list.
        auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == a; });
        if (it == active_.end()) continue;
        Complete(**it, msg->data.result);
        // Comes last, because taking the handle out of the multi handle invalidates msg.
        Remove(static_cast<size_t>(it - active_.begin()));
    }
}

void WebRequests::Complete(Active& a, int curlCode) {
    WebRequest& r = *a.request;
    long status = 0;
    curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = status;
    curl_off_t length = -1;
    r.lengthDeclared_ = curl_easy_getinfo(a.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0;
    const auto code = static_cast<CURLcode>(curlCode);
    // The buffer holds libcurl's more specific text when it wrote one; otherwise the general
    // wording for the code serves.
    std::string detail = a.errorBuffer[0] ? a.errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_OK && status >= 200 && status < 300) {
        r.Finish(WebRequest::Result::Success, "");
        return;
    }
    // The transfer worked but the status is not 2xx, and the body stays in text_. Among the
    // failures below, overLimit_ is asked before the general case because libcurl reports an
    // oversized reply as a mere write error.
    if (code == CURLE_OK)
        r.Finish(WebRequest::Result::HttpError, "HTTP " + std::to_string(status));
    else if (code == CURLE_OPERATION_TIMEDOUT)
        r.Finish(WebRequest::Result::TimedOut, "timed out: " + detail);
    else if (r.overLimit_)
        r.Finish(WebRequest::Result::TransportError,
                 "reply larger than " + std::to_string(r.options_.maxBytes) + " bytes");
    else
        r.Finish(WebRequest::Result::TransportError, detail);
    Log::Warning("web: GET " + r.url_ + " failed: " + r.error_);
}

void WebRequests::Remove(size_t index) {
    Active& a = *active_[index];
    // Order matters: the handle leaves the multi handle, is freed, and only then does the Active
    // go, since the handle points into it.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), a.easy);
    curl_easy_cleanup(a.easy);
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
