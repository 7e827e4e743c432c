// Random picks from a scenario's lists.
#include "core/ScenarioItem.h"

#include "engine/Random.h"

namespace {

// Splits semicolon-separated lists and draws one element at random. The three getters differ only
// in the list they pass to Pick, which splits it afresh on each call.
std::string Pick(const std::string& list) {
    std::vector<std::string> parts = ScenarioItem::Split(list);
    if (parts.empty()) return {};
    return parts[engine::Random::Global().Range(0, static_cast<int>(parts.size()))];
}

}  // namespace

std::vector<std::string> ScenarioItem::Split(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        // In "LND;;LND2" the second separator is found at 4, where start already is, so the empty
        // part is dropped and "LND2" follows from 5.
        if (end > start) out.push_back(list.substr(start, end - start));
        // After the last part end is the list's size, so this steps past it and ends the loop.
        start = end + 1;
    }
    return out;
}

std::string ScenarioItem::GetRandomAirport() const { return Pick(Airports); }
std::string ScenarioItem::GetRandomAirportHeli() const { return Pick(AirportsHeli); }
std::string ScenarioItem::GetRandomDock() const { return Pick(Docks); }
