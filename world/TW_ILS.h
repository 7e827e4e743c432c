// A landing aid on one runway end of an airport, carrier or ship: its transform is the
// guidance point, its yaw the approach heading; all enabled aids sit in one registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class TW_ILS : public engine::Behaviour {
public:
    int runwayIndex = 0;      // the runway of the airport
    std::string runwayIdent;  // designator shown to the player
    // Unique id: the airport identifier, '_', the runway index, then anything of the
    // template's own ("LIBG_0_1"); reference points find a runway's aids by it.
    std::string ILS_ID;
    int runwayOrder = 0;  // order among the aids of its target

    // Registration order; an aid enabled later replaces a registered one of the same id.
    // Disabled aids stay registered until destroyed; entries of destroyed aids read null.
    static inline std::vector<engine::Ref<TW_ILS>> AllILSs;

    void OnEnable() override;
    void OnDestroy() override;

    // The first registered live aid with that id, or null.
    static TW_ILS* Find(std::string_view ilsId);
    // The registered live aids of one runway of an airport, stably ordered by runwayOrder.
    static std::vector<TW_ILS*> RunwayAids(std::string_view airportIdent, int runwayIndex);
    // The id names that airport and runway: "{airport}_{index}" followed by the end of the id
    // or by '_' (so runway 1 does not take the aids of runway 10).
    static bool IsOfRunway(std::string_view ilsId, std::string_view airportIdent, int runwayIndex);
};
