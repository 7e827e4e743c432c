// The privacy scene's fetch of the remote configuration: at most once every
// updateIntervalInHours, and only when an address is configured; raises OnEnd exactly once
// per start, when done or when there is nothing to do.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "frontend/RemoteConfigFetch.h"

class RemoteConfigScript : public engine::Behaviour {
public:
    // The setting that names the address prefix (an https address or a local folder); empty
    // by default, so nothing is fetched until one is configured.
    static constexpr const char* kUrlKey = "RemoteConfigUrl";
    static constexpr const char* kLastUpdateKey = "REMOTE_CONFIG_LAST_UPDATE_DATETIME";

    float updateIntervalInHours = 24;  // 0: fetch at every start
    float downloadTimeoutTime = 5;     // s
    std::string remoteConfigUrl;       // read from kUrlKey when the component is created
    engine::Event<> OnEnd;
    // Tests only: plain http to 127.0.0.1, past any proxy. No setting turns it on.
    bool allowLoopbackHttpForTests = false;

    void Awake() override;
    void Start() override;

    bool Due(const engine::DateTime& now) const;
    bool ended() const { return ended_; }
    // How the last fetch ended; none when nothing was fetched.
    const std::optional<RemoteConfigFetch::Outcome>& outcome() const { return outcome_; }

private:
    RemoteConfigFetch fetch_;
    void End();
    bool ended_ = false;
    std::optional<RemoteConfigFetch::Outcome> outcome_;
};
