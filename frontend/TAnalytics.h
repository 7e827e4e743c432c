// Analytics glue: the game's design-event vocabulary and the sender that joins an event's parts
// with ':' into one id for the local analytics service.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"

// Supplies the fixed strings for design events, grouped by subject, and two static functions that
// join and send them, so callers need no instance. The strings end up inside the ids, so changing
// one makes later events differ from those already recorded. Nothing checks parts against these
// groups: EventId accepts any text.
class TAnalytics : public engine::Behaviour {
public:
    using Part = std::optional<std::string>;

    // The constants convert to both std::string and Part, so they can be passed directly in any
    // position.
    struct Events {
        struct Online {
            static constexpr const char *EVENT_NAME = "ONLINE", *OFFLINE = "Offline", *ONLINE = "Online",
                                        *LOCAL = "Local", *CARRIER = "Carrier", *UNKNOW = "Unknow";
        };
        // As the first two parts, EVENT_NAME and TIMEOUT give "REMOTECONFIG:Timeout".
        struct RemoteConfig {
            static constexpr const char *EVENT_NAME = "REMOTECONFIG", *OFFLINE = "Offline", *TIMEOUT = "Timeout",
                                        *DOWNLOAD_ERROR = "DownloadError", *EMPTY = "Empty",
                                        *PARSINGERROR = "ParsingError", *UPDATED = "Updated";
        };
        struct Update {
            static constexpr const char *EVENT_NAME = "POPUPUPDATE", *VIEW = "View", *LATER = "Later",
                                        *CONFIRM = "Confirm";
        };
        struct Rate {
            static constexpr const char *EVENT_NAME = "POPUPRATE", *PROMPT = "Prompt",
                                        *ATTEMPT_TO_RATE = "AttemptToRate", *DECLINED_TO_RATE = "DeclinedToRate",
                                        *WANT_REMINDER_TO_RATE = "WantReminderToRate";
        };
        // VIEW has the same text here as in Update; only the first part separates
        // "MOREPRODUCTS:View" from "POPUPUPDATE:View".
        struct More {
            static constexpr const char *EVENT_NAME = "MOREPRODUCTS", *VIEW = "View", *CHOOSE = "Choose";
        };
        struct Play {
            // The values with a leading underscore carry it in their text. EventId inserts only
            // colons, so a joined form such as "X_Win" has to be concatenated before the call.
            static constexpr const char *EVENT_NAME = "PLAY", *START_TYPE = "StartType",
                                        *START_AIRPLANE = "StartAirplane", *RESULTS = "Results",
                                        *PLAY_WIN_TYPE = "PlayWinType", *PLAY_WIN_AIRPLANE = "PlayWinAirplane",
                                        *PLAY_FAIL_TYPE = "PlayFailType", *PLAY_FAIL_AIRPLANE = "PlayFailAirplane",
                                        *RESULTS_RESTART = "ResultsRestart", *RESULTS_MENU = "ResultsMenu",
                                        *RESULTS_REPLAY = "ResultsReplay", *RESULTS_NEXT = "ResultsNext",
                                        *_WIN = "_Win", *_FAIL = "_Fail", *_RETRY = "_Retry", *_MENU = "_Menu",
                                        *_REPLAY = "_Replay", *_NEXT = "_Next";
        };
    };

    static constexpr const char* kEventName = "design";  // the service's event; the id is its "id"

    bool showDebug = true;

    void Awake() override;
    // a:b, then :c, :d and :e for each given one (an empty one still adds its colon).
    static std::string EventId(const std::string& a, const std::string& b, const Part& c = std::nullopt,
                               const Part& d = std::nullopt, const Part& e = std::nullopt);
    // Forwards its parts unchanged, so the id sent is exactly what EventId returns for the same
    // arguments.
    static void DesignEvents(const std::string& a, const std::string& b, const Part& c = std::nullopt,
                             const Part& d = std::nullopt, const Part& e = std::nullopt);
};
