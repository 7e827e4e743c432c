// Design events into the local analytics service.
#include "frontend/TAnalytics.h"

#include "engine/Analytics.h"
#include "engine/Log.h"

// Joins the parts of a design event into one id and sends it as the "id" field of a single custom
// event.
void TAnalytics::Awake() { engine::Log::Info("TAnalytics: local analytics ready"); }

std::string TAnalytics::EventId(const std::string& a, const std::string& b, const Part& c, const Part& d,
                                const Part& e) {
    std::string id = a + ":" + b;
    // An absent part leaves no gap: a, b and e alone give a:b:e.
    for (const Part* p : {&c, &d, &e})
        if (*p) id += ":" + **p;
    return id;
}

void TAnalytics::DesignEvents(const std::string& a, const std::string& b, const Part& c, const Part& d,
                              const Part& e) {
    engine::Analytics::CustomEvent(kEventName, {{"id", EventId(a, b, c, d, e)}});
}
