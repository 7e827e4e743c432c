// The download shared by the two remote configuration fetchers: the file from an https address
// (or read from a local folder), applied in one store transaction with the fetch's timestamp.
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "frontend/RemoteConfigFile.h"

struct RemoteConfigFetch {
    enum class Outcome { Applied, Empty, Refused, DownloadError, Timeout };

    std::string address;    // from RemoteConfigFile::Address
    double timeoutSeconds = 5;
    bool noProxy = false;   // tests talk to 127.0.0.1
    RemoteConfigFile::EmptyValue empty = RemoteConfigFile::EmptyValue::Store;
    // Written with the tick count of now once a reply has come (a 2xx reply or a local file),
    // so a failed download is tried again at the next start.
    std::string timestampKey;

    static const char* OutcomeName(Outcome o);
    // The routine, reading this record (which must live as long as it, as a member of the
    // behaviour that runs it); `done` hears how it ended.
    engine::Routine Run(std::function<void(Outcome)> done);
};
