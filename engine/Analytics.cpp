// The local analytics service: one log line per event and a bounded list of this run's events.
#include "engine/Analytics.h"

#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {

std::vector<AnalyticsEvent>& Kept() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

std::string FormatValue(const std::variant<std::string, double>& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    char buf[64];
    // %g prints the shortest form that reads back; the C locale of the program gives a '.'.
    std::snprintf(buf, sizeof buf, "%.9g", std::get<double>(v));
    return buf;
}

}  // namespace

const AnalyticsParameter* AnalyticsEvent::Find(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

std::string AnalyticsEvent::ToLine() const {
    std::string line = name;
    for (const auto& p : parameters) line += " " + p.name + "=" + FormatValue(p.value);
    return line;
}

void Analytics::CustomEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    AnalyticsEvent event{std::string(name), std::move(parameters)};
    Log::Info("analytics: " + event.ToLine());
    auto& kept = Kept();
    // A long session keeps its latest events; the oldest go first.
    if (kept.size() >= kKept) kept.erase(kept.begin());
    kept.push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& Analytics::Events() { return Kept(); }

const AnalyticsEvent* Analytics::Last(std::string_view name) {
    const auto& kept = Kept();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void Analytics::Clear() { Kept().clear(); }

}  // namespace engine
