// The outcome of one web request.
#include "engine/web/WebRequest.h"

namespace engine {

// Stores a request's result with its error text, and gives each result a fixed word; any result
// but Pending makes done() true.
void WebRequest::Finish(Result r, std::string error) {
    result_ = r;
    error_ = std::move(error);
}

const char* WebRequest::ResultName(Result r) {
    switch (r) {
        case Result::Pending: return "pending";
        case Result::Success: return "success";
        case Result::HttpError: return "http-error";
        case Result::TransportError: return "transport-error";
        case Result::TimedOut: return "timed-out";
        case Result::Aborted: return "aborted";
    }
    // Reached only by a value outside the enum; a new Result needs its own case above.
    return "?";
}

}  // namespace engine
