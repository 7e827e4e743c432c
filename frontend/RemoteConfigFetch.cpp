// The remote configuration download routine.
#include "frontend/RemoteConfigFetch.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/web/WebRequests.h"

// Reads or downloads the configuration, applies it through Take and reports one outcome to the
// callback. A local file is handled at once; a web request is polled once a frame until it is done
// or out of time. Empty and refused replies are stamped like applied ones, so the callers wait out
// their interval, while failed downloads, time-outs and unreadable local files leave the old stamp
// alone.
const char* RemoteConfigFetch::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Applied: return "applied";
        case Outcome::Empty: return "empty";
        case Outcome::Refused: return "refused";
        case Outcome::DownloadError: return "download error";
        case Outcome::Timeout: return "time-out";
    }
    return "?";
}

namespace {

RemoteConfigFetch::Outcome Take(const RemoteConfigFetch& f, const std::string& text) {
    const engine::PrefChange stamp{f.timestampKey, std::to_string(engine::DateTime::Now().Ticks())};
    // A blank text goes round Apply: the stamp is stored and the settings stay as they were.
    if (text.empty() || text.find_first_not_of(" \t\r\n") == std::string::npos) {
        engine::Log::Info("RC empty");
        engine::Prefs::SetString(stamp.key, *stamp.value);
        return RemoteConfigFetch::Outcome::Empty;
    }
    if (!RemoteConfigFile::Apply(text, f.empty, {stamp})) {
        // Apply stores the stamp together with the settings or not at all, so after a refusal it
        // has to be written here. Otherwise the same bad file would be fetched again at the next
        // start.
        engine::Prefs::SetString(stamp.key, *stamp.value);
        return RemoteConfigFetch::Outcome::Refused;
    }
    engine::Log::Info("RC updated");
    return RemoteConfigFetch::Outcome::Applied;
}

}  // namespace

engine::Routine RemoteConfigFetch::Run(std::function<void(Outcome)> done) {
    const RemoteConfigFetch& f = *this;
    engine::Log::Info("RC request " + f.address);
    // Two paths leave this value as it is: a local file that cannot be read and a request that
    // failed without timing out.
    Outcome outcome = Outcome::DownloadError;
    if (RemoteConfigFile::IsLocalFile(f.address)) {
        if (auto text = RemoteConfigFile::ReadLocal(f.address)) outcome = Take(f, *text);
        if (done) done(outcome);
        co_return;
    }
    engine::WebRequests& web = engine::WebRequests::Current();
    engine::WebRequestOptions options;
    options.timeoutSeconds = f.timeoutSeconds;
    // Connecting may not take longer than the whole request: with a limit of 5 s, a longer connect
    // limit is cut to 5.
    options.connectTimeoutSeconds = std::min(options.connectTimeoutSeconds, f.timeoutSeconds);
    options.noProxy = f.noProxy;
    options.maxBytes = RemoteConfigFile::kMaxBytes;
    engine::WebRequestPtr request = web.Get(f.address, options);
    // Game time as well as the request's own real-time limit.
    float elapsed = 0;
    while (!request->done() && elapsed < f.timeoutSeconds) {
        elapsed += engine::Runtime::Current().deltaTime();
        co_await engine::NextFrame();
    }
    if (!request->done()) {
        // The loop ran out of time with the request still open, so it is aborted here and not left
        // running after the routine ends.
        web.Abort(request);
        engine::Log::Warning("RC timout");
        outcome = Outcome::Timeout;
    } else if (request->result() == engine::WebRequest::Result::TimedOut) {
        engine::Log::Warning("RC timout");
        outcome = Outcome::Timeout;
    } else if (!request->ok()) {
        // An error page is never read as settings.
        engine::Log::Warning("RC download error " + request->error());
    } else if (!request->lengthDeclared() && !request->text().empty() && request->text().back() != '\n') {
        // Without a declared length a reply cut short looks whole; its last line may be cut.
        engine::Log::Warning("RC download error: the reply may be cut short; nothing applied");
        // A reply did come, so it is stamped although nothing is applied.
        engine::Prefs::SetString(f.timestampKey, std::to_string(engine::DateTime::Now().Ticks()));
        outcome = Outcome::Refused;
    } else {
        engine::Log::Info("REMOTE CONFIG: " + std::to_string(request->text().size()) + " bytes");
        outcome = Take(f, request->text());
    }
    if (done) done(outcome);
}
