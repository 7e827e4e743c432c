// The daily download of the airport report file: on the first frame of its scene, at most
// once every CheckHoursInterval hours, a GET of the report address; a whole reply that reads
// as reports replaces the stored file and reloads the airports' weathers, anything else
// changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

class TW_RemoteMeteo : public engine::Behaviour {
public:
    enum class State { Idle, Skipped, Requesting, Stored, Failed };

    float CheckHoursInterval = 24;  // hours between download attempts
    // The full address of the report file (setting "MeteoUrl").
    std::string ConfigUrlPrefix;
    // Seconds the download may take, in real time and in game time alike (setting "MeteoTimeout").
    float TimeoutSeconds = 30;
    // Talk to the address directly, past any proxy of the environment (tests on 127.0.0.1).
    bool BypassProxy = false;

    static constexpr std::string_view DefaultUrl = "https://meteo.ondavar.example/airportmetars.txt";
    static constexpr std::string_view UrlKey = "MeteoUrl";
    static constexpr std::string_view TimeoutKey = "MeteoTimeout";
    static constexpr std::string_view LastDownloadKey = "LastDownloadMeteo";

    // Reads the address and the time-out from the settings.
    void Awake() override;
    // Decides on the download and starts it.
    void Start() override;

    // The download itself: a routine that waits one frame at a time.
    engine::Routine downloadConfig();

    // A larger reply is refused: the file of every airport's report is far smaller, and the
    // stored text is read at every start.
    static constexpr size_t MaxBytes = 1u << 20;
    // The share of non-empty lines that must read as reports.
    static constexpr double MinReportShare = 0.9;
    // Why a 200 reply's body cannot replace the stored reports; empty when it can. A body
    // is whole when it ends with a line feed or its declared length was met.
    static std::string WhyRefused(std::string_view text, bool lengthDeclared);
    // The reports of a public report file as one line per report: date lines between reports
    // go, and so do a "METAR" or "SPECI" prefix and a trailing "="; other lines stay as they are.
    static std::string NormaliseReports(std::string_view text);

    State state() const { return state_; }
    // The local time of the last attempt as stored; the year 1 when none is (or the stored
    // text is not a tick count).
    static engine::DateTime LastDownload();
    // Whether an attempt is due at local time now.
    bool DownloadDue(const engine::DateTime& now) const;

private:
    State state_ = State::Idle;
};
