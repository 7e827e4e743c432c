// One scenario: a naval base with its scene, airports, helicopter pads and docks.
#pragma once

#include <string>
#include <vector>

class ScenarioItem {
public:
    std::string ID;
    std::string Airports;      // ';'-separated airport identifiers
    std::string AirportsHeli;  // ';'-separated helicopter pad object names
    std::string Docks;         // ';'-separated dock object names
    std::string Scene;
    bool isNew = false;

    // One element of the list, drawn uniformly; empty when the list is empty.
    std::string GetRandomAirport() const;
    std::string GetRandomAirportHeli() const;
    std::string GetRandomDock() const;

    // The ';'-separated list as its elements (empty parts dropped).
    static std::vector<std::string> Split(const std::string& list);
};
