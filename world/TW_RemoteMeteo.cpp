// The report download: the 24-hour gate, the request polled each frame, and the checks
// that keep the stored reports unless a usable file arrived.
#include "world/TW_RemoteMeteo.h"

#include <cmath>
#include <string>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/web/WebRequests.h"
#include "world/TW_Main.h"
#include "world/TW_MetarParser.h"
#include "world/TW_WorldText.h"

void TW_RemoteMeteo::Awake() {
    ConfigUrlPrefix = engine::Prefs::GetString(UrlKey, DefaultUrl);
    const float timeout = engine::Prefs::GetFloat(TimeoutKey, 30);
    if (std::isfinite(timeout) && timeout > 0) {
        TimeoutSeconds = timeout;
    } else {
        engine::Log::Warning("METEO: setting \"MeteoTimeout\" must be a positive number of seconds; using 30");
        TimeoutSeconds = 30;
    }
}

engine::DateTime TW_RemoteMeteo::LastDownload() {
    const std::string text = engine::Prefs::GetString(LastDownloadKey, "0");
    std::optional<long long> ticks = engine::NumberParse::ParseInt(text);
    if (!ticks) {
        engine::Log::Warning("METEO: \"LastDownloadMeteo\" is not a tick count: " + text);
        ticks = 0;
    }
    return engine::DateTime::FromTicks(*ticks, engine::DateTimeKind::Local);
}

bool TW_RemoteMeteo::DownloadDue(const engine::DateTime& now) const {
    const engine::DateTime last = LastDownload();
    // A last attempt in the future means the clock was set back: waiting for that moment
    // could stop downloads for a long time, so one is due.
    return now > last.AddHours(CheckHoursInterval) || last > now;
}

std::string TW_RemoteMeteo::WhyRefused(std::string_view text, bool lengthDeclared) {
    if (text.size() > MaxBytes) return "the reply is larger than " + std::to_string(MaxBytes) + " bytes";
    if (!lengthDeclared && (text.empty() || text.back() != '\n'))
        return "the reply ends without a line feed or a declared length: it may be cut short";
    size_t lines = 0, reports = 0;
    for (std::string_view line : TW_WorldText::Lines(text)) {
        if (TW_WorldText::Trim(line).empty()) continue;
        ++lines;
        if (TW_MetarParser::IsReportLine(line)) ++reports;
    }
    if (reports == 0) return "the reply holds no report line";
    if (static_cast<double>(reports) < MinReportShare * static_cast<double>(lines))
        return "only " + std::to_string(reports) + " of its " + std::to_string(lines) + " lines read as reports";
    return {};
}

namespace {

// "2024/05/17 12:00", the stamp public cycle files put before each report.
bool IsDateLine(std::string_view line) {
    if (line.size() != 16) return false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool digit = c >= '0' && c <= '9';
        if (i == 4 || i == 7 ? c != '/' : i == 10 ? c != ' ' : i == 13 ? c != ':' : !digit) return false;
    }
    return true;
}

}  // namespace

std::string TW_RemoteMeteo::NormaliseReports(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t feed = text.find('\n', start);
        const bool last = feed == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : feed - start);
        start = last ? text.size() : feed + 1;
        std::string_view body = TW_WorldText::Trim(line);
        if (IsDateLine(body)) continue;
        bool changed = false;
        for (std::string_view prefix : {"METAR ", "SPECI "})
            if (body.substr(0, prefix.size()) == prefix) {
                body = TW_WorldText::Trim(body.substr(prefix.size()));
                changed = true;
            }
        if (!body.empty() && body.back() == '=') {
            body = TW_WorldText::Trim(body.substr(0, body.size() - 1));
            changed = true;
        }
        out += changed ? body : line;
        if (!last) out += '\n';
    }
    return out;
}

void TW_RemoteMeteo::Start() {
    if (!engine::WebRequests::Current().reachable() || !Master::isRealMeteoAvailable()) return;
    // No address of our own is offered: until "MeteoUrl" names one, nothing is fetched.
    if (ConfigUrlPrefix.empty() || ConfigUrlPrefix == DefaultUrl) {
        engine::Log::Info("METEO: no report address (setting \"MeteoUrl\"); no download");
        state_ = State::Skipped;
        return;
    }
    if (!DownloadDue(engine::DateTime::Now())) {
        engine::Log::Info("SKIP METEO");
        state_ = State::Skipped;
        return;
    }
    StartCoroutine(downloadConfig());
}

engine::Routine TW_RemoteMeteo::downloadConfig() {
    // An attempt counts even when it fails: the next one waits the whole interval.
    engine::Prefs::SetString(LastDownloadKey, std::to_string(engine::DateTime::Now().Ticks()));
    engine::WebRequests& web = engine::WebRequests::Current();
    if (!web.reachable()) {
        state_ = State::Failed;
        co_return;
    }
    state_ = State::Requesting;
    engine::WebRequestOptions options;
    options.timeoutSeconds = TimeoutSeconds;  // real time: holds while the game clock is stopped
    options.noProxy = BypassProxy;
    options.maxBytes = MaxBytes;
    engine::WebRequestPtr request = web.Get(ConfigUrlPrefix, options);

    // Game time as well: a slow but live transfer ends with the game's own count.
    float elapsed = 0;
    while (!request->done() && elapsed < TimeoutSeconds) {
        elapsed += engine::Runtime::Current().deltaTime();
        co_await engine::NextFrame();
    }
    if (!request->done()) {
        web.Abort(request);
        engine::Log::Warning("METEO: no reply within " + std::to_string(TimeoutSeconds) + " s; reports kept");
        state_ = State::Failed;
        co_return;
    }
    if (!request->ok()) {
        engine::Log::Warning("METEO: " + request->error() + "; reports kept");
        state_ = State::Failed;
        co_return;
    }
    // An error page, a cut-short body or a portal's page served with 200 must not wipe the
    // reports.
    const std::string text = NormaliseReports(request->text());
    if (const std::string why = WhyRefused(text, request->lengthDeclared()); !why.empty()) {
        engine::Log::Warning("METEO: " + why + " (" + std::to_string(request->text().size()) + " bytes); reports kept");
        state_ = State::Failed;
        co_return;
    }
    if (!engine::Prefs::SetString(TW_Main::ReportsKey, text)) {
        engine::Log::Error("METEO: the reports could not be stored; the previous ones stay");
        state_ = State::Failed;
        co_return;
    }
    TW_Main::LoadWeathers();
    engine::Log::Info("METEO: " + std::to_string(text.size()) + " bytes stored, " +
                      std::to_string(TW_Main::Weathers.size()) + " report weathers loaded");
    // The text itself, for diagnosis; a large file is cut short in the log only.
    constexpr size_t kLogLimit = 8192;
    engine::Log::Info(text.size() <= kLogLimit ? text : text.substr(0, kLogLimit) + " ...");
    state_ = State::Stored;
}
