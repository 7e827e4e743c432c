// Design events of the game without an analytics platform: each event is written to the log as
// one line and kept for this run so that tests and tools can read what was sent.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // The parameter of that name, or null.
    const AnalyticsParameter* Find(std::string_view parameter) const;
    // "name key=value key=value", numbers in the invariant culture.
    std::string ToLine() const;
};

class Analytics {
public:
    Analytics() = delete;

    // Fire and forget: logged at once, nothing is queued or retried.
    static void CustomEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

    // The events of this run, oldest first; at most kKept are kept.
    static const std::vector<AnalyticsEvent>& Events();
    // The last event of that name, or null.
    static const AnalyticsEvent* Last(std::string_view name);
    static void Clear();

    static constexpr size_t kKept = 1000;
};

}  // namespace engine
