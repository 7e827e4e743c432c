// The later scenes' fetch of the remote configuration: once every CheckHoursInterval hours when
// an address is configured, 30 s at most, with analytics events of the outcome. Empty values
// delete their setting.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "frontend/RemoteConfigFetch.h"

class RemoteConfig : public engine::Behaviour {
public:
    static constexpr const char* kLastDownloadKey = "LastDownloadConfig";
    static constexpr double kTimeout = 30;

    float CheckHoursInterval = 24;
    std::string ConfigUrlPrefix;  // read from the setting "RemoteConfigUrl" when created
    bool allowLoopbackHttpForTests = false;  // tests only; no setting turns it on

    void Awake() override;
    void Start() override;

    const std::optional<RemoteConfigFetch::Outcome>& outcome() const { return outcome_; }
    bool fetching() const { return fetching_; }

private:
    RemoteConfigFetch fetch_;
    std::optional<RemoteConfigFetch::Outcome> outcome_;
    bool fetching_ = false;
};
