// The runtime's web requests: libcurl's multi interface, advanced once a frame from the
// runtime's loop without any thread of the game's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/web/WebRequest.h"

namespace engine {

class WebRequests : public RuntimeSystem {
public:
    WebRequests();
    ~WebRequests() override;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // The system of the current runtime.
    static WebRequests& Current() { return Runtime::Current().System<WebRequests>(); }

    // Starts a GET of an http:// or https:// address; other schemes, and a request that
    // cannot be started, give a request that has already failed (logged).
    WebRequestPtr Get(const std::string& url, const WebRequestOptions& options = {});
    // Ends a pending request as aborted; finished ones are left as they are.
    void Abort(const WebRequestPtr& request);

    // Moves every pending request on and finishes those that are done or out of time.
    void Poll();
    size_t pendingCount() const { return active_.size(); }

    // Whether the device has any network: nothing here can tell offline for sure, so this
    // is true until set (tests and an offline command-line option turn it off).
    bool reachable() const { return reachable_; }
    void SetReachable(bool on) { reachable_ = on; }

    void FrameStart() override { Poll(); }

private:
    struct Active;
    void Complete(Active& a, int curlCode);
    void Remove(size_t index);
    static size_t WriteBody(char* data, size_t size, size_t count, void* user);

    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Active>> active_;
    bool reachable_ = true;
};

}  // namespace engine
