// The privacy scene's remote configuration fetcher.
#include "frontend/RemoteConfigScript.h"

#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Prefs.h"
#include "engine/web/WebRequests.h"

// Fetches the configuration for the privacy scene and raises OnEnd once it is settled, whether or
// not anything was fetched. Start goes straight to End when there is no usable address, no network
// for a remote file or no fetch due; otherwise the routine's callback calls End. The consent panel
// waits for that event, so a new way out of Start must call End too.
void RemoteConfigScript::Awake() {
    if (remoteConfigUrl.empty()) remoteConfigUrl = engine::Prefs::GetString(kUrlKey);
}

bool RemoteConfigScript::Due(const engine::DateTime& now) const {
    // An interval of zero or less turns the check off, and each start fetches.
    if (updateIntervalInHours <= 0) return true;
    const auto ticks = engine::NumberParse::ParseInt(engine::Prefs::GetString(kLastUpdateKey, "0"));
    const engine::DateTime last = engine::DateTime::FromTicks(ticks.value_or(0), engine::DateTimeKind::Local);
    // A last fetch in the future means the clock was set back: one is due.
    return now > last.AddHours(updateIntervalInHours) || last > now;
}

void RemoteConfigScript::Start() {
    engine::Localization::SetLanguage(Master::CurrentLanguage());
    const bool reachable = engine::WebRequests::Current().reachable();
    engine::Log::Info(std::string("RC network ") + (reachable ? "reachable" : "not reachable"));
    if (remoteConfigUrl.empty()) {
        engine::Log::Info(std::string("RC: no configuration address (setting \"") + kUrlKey + "\"); nothing fetched");
        End();
        return;
    }
    const std::string address = RemoteConfigFile::Address(remoteConfigUrl, "google", allowLoopbackHttpForTests);
    const bool local = RemoteConfigFile::IsLocalFile(address);
    // A local file needs no network, but the interval holds for it as well.
    if (address.empty() || (!reachable && !local) || !Due(engine::DateTime::Now())) {
        End();
        return;
    }
    RemoteConfigFetch& fetch = fetch_;
    fetch = {};
    fetch.address = address;
    fetch.timeoutSeconds = downloadTimeoutTime;
    fetch.noProxy = allowLoopbackHttpForTests;
    fetch.empty = RemoteConfigFile::EmptyValue::Store;
    fetch.timestampKey = kLastUpdateKey;
    engine::Ref<RemoteConfigScript> self(this);
    StartCoroutine(fetch.Run([self](RemoteConfigFetch::Outcome o) {
        // If this behaviour is destroyed during the download, the outcome is dropped and OnEnd is
        // not raised.
        if (RemoteConfigScript* s = self.get()) {
            s->outcome_ = o;
            s->End();
        }
    }));
}

void RemoteConfigScript::End() {
    if (ended_) return;
    // Set before the listeners run, so one that leads back to End cannot raise the event a second
    // time.
    ended_ = true;
    OnEnd.Invoke();
}
