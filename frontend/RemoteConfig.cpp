// The later scenes' remote configuration fetcher.
#include "frontend/RemoteConfig.h"

#include "core/Master.h"
#include "engine/DateTime.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Prefs.h"
#include "engine/web/WebRequests.h"
#include "frontend/RemoteConfigScript.h"
#include "frontend/TAnalytics.h"

using Events = TAnalytics::Events::RemoteConfig;

// Starts at most one download per Start, provided an address is configured, the file is local or
// the network reachable, and the last stamp old enough. The fetch record is filled in and run as a
// coroutine, whose callback keeps the outcome and sends one analytics event. The fetch writes its
// stamp under the key that is read here for the interval check.
void RemoteConfig::Awake() {
    if (ConfigUrlPrefix.empty()) ConfigUrlPrefix = engine::Prefs::GetString(RemoteConfigScript::kUrlKey);
}

void RemoteConfig::Start() {
    engine::Localization::SetLanguage(Master::CurrentLanguage());
    if (ConfigUrlPrefix.empty()) return;  // nothing configured: nothing fetched, nothing sent
    const std::string address =
        RemoteConfigFile::Address(ConfigUrlPrefix, MarketName(Master::Market()), allowLoopbackHttpForTests);
    if (address.empty()) return;
    const bool local = RemoteConfigFile::IsLocalFile(address);
    if (!local && !engine::WebRequests::Current().reachable()) {
        TAnalytics::DesignEvents(Events::EVENT_NAME, Events::OFFLINE);
        return;
    }
    const auto ticks = engine::NumberParse::ParseInt(engine::Prefs::GetString(kLastDownloadKey, "0"));
    const engine::DateTime last = engine::DateTime::FromTicks(ticks.value_or(0), engine::DateTimeKind::Local);
    const engine::DateTime now = engine::DateTime::Now();
    // With 24 hours and a stamp of 10:00 yesterday, 10:00 today still skips and 10:01 fetches. A
    // stamp in the future means the clock was set back; without the second test fetches would stop
    // until the clock had caught up.
    if (!(now > last.AddHours(CheckHoursInterval) || last > now)) {
        engine::Log::Info("SKIP");
        return;
    }
    RemoteConfigFetch& fetch = fetch_;
    fetch = {};
    fetch.address = address;
    fetch.timeoutSeconds = kTimeout;
    fetch.noProxy = allowLoopbackHttpForTests;
    fetch.empty = RemoteConfigFile::EmptyValue::Delete;
    fetch.timestampKey = kLastDownloadKey;
    // Set before the coroutine starts: a local file is handled without a single wait, so the
    // callback may clear the flag early, and setting it afterwards would leave it stuck.
    fetching_ = true;
    engine::Ref<RemoteConfig> self(this);
    StartCoroutine(fetch.Run([self](RemoteConfigFetch::Outcome o) {
        RemoteConfig* s = self.get();
        if (!s) return;
        s->outcome_ = o;
        s->fetching_ = false;
        const char* part = Events::UPDATED;
        switch (o) {
            case RemoteConfigFetch::Outcome::Applied: part = Events::UPDATED; break;
            case RemoteConfigFetch::Outcome::Empty: part = Events::EMPTY; break;
            // Refused also covers a reply that may be cut short and a failed store, so this event
            // does not prove a bad file.
            case RemoteConfigFetch::Outcome::Refused: part = Events::PARSINGERROR; break;
            case RemoteConfigFetch::Outcome::DownloadError: part = Events::DOWNLOAD_ERROR; break;
            case RemoteConfigFetch::Outcome::Timeout: part = Events::TIMEOUT; break;
        }
        TAnalytics::DesignEvents(Events::EVENT_NAME, part);
    }));
}
