// One HTTP(S) GET run by the WebRequests system: its address, options, and once it has
// finished, its outcome (success, HTTP error, transport error, time-out or abort) with the body.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {

struct WebRequestOptions {
    // The whole request, in real seconds: it holds whatever the game's time scale is.
    double timeoutSeconds = 30;
    // Connecting alone; never longer than the whole request.
    double connectTimeoutSeconds = 10;
    // Bypass any proxy of the environment (tests talk to 127.0.0.1 directly).
    bool noProxy = false;
    // A larger body is refused as a transport error instead of filling memory.
    size_t maxBytes = 16u << 20;
    long maxRedirects = 5;
};

class WebRequest {
public:
    enum class Result { Pending, Success, HttpError, TransportError, TimedOut, Aborted };

    const std::string& url() const { return url_; }
    const WebRequestOptions& options() const { return options_; }

    Result result() const { return result_; }
    bool done() const { return result_ != Result::Pending; }
    // Finished with a 2xx status.
    bool ok() const { return result_ == Result::Success; }
    // The HTTP status of the reply, 0 when none came.
    long status() const { return status_; }
    // The body received (also for an HTTP error, which may carry a page).
    const std::string& text() const { return text_; }
    // Whether the reply declared its length: libcurl fails a body cut short of a declared
    // length, so a success with one is whole. A reply without one (HTTP/1.0 ended by closing)
    // may have been cut short unnoticed.
    bool lengthDeclared() const { return lengthDeclared_; }
    // Why the request failed; empty while pending and after success.
    const std::string& error() const { return error_; }

    static const char* ResultName(Result r);

private:
    friend class WebRequests;
    WebRequest(std::string url, WebRequestOptions options) : url_(std::move(url)), options_(options) {}
    void Finish(Result r, std::string error);

    std::string url_;
    WebRequestOptions options_;
    Result result_ = Result::Pending;
    long status_ = 0;
    std::string text_;
    std::string error_;
    bool overLimit_ = false;
    bool lengthDeclared_ = false;
};

using WebRequestPtr = std::shared_ptr<const WebRequest>;

// A routine's wait for a request to finish, whichever way it ends.
inline WaitUntil WaitForRequest(WebRequestPtr request) {
    return WaitUntil{[r = std::move(request)] { return !r || r->done(); }};
}

}  // namespace engine
