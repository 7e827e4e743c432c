// A named target of the level (carrier, ship, tanker, gate, airport object) and the registry of
// all of them that navigation and the target markers read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class TargetTag : public engine::Behaviour {
public:
    // Every registered tag, at most one per Name (the one enabled last). Destroyed tags leave it;
    // disabled ones stay and readers skip them.
    static inline std::vector<engine::Ref<TargetTag>> AllTargetTags;

    std::string Name;          // matched against step and navigation idents
    bool IsWaypoint = false;   // latched once the vehicle came within Distance
    float Distance = 10000;    // m: reach radius; a main target's name shows within it
    bool IsMainTarget = false;
    bool IsAirTarget = false;
    float OnDistance = 1500;   // m: beyond it the current target shows as a waypoint marker

    void SetIsWaypoint() { IsWaypoint = true; }

    // The enabled registered tag of that name, or null.
    static TargetTag* Find(std::string_view name);

    void OnEnable() override;
    void OnDestroy() override;
};
