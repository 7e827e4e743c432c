// Airport templates "tworld/airports/{Ident}" built from the world database's record: a runway
// with its landing zone and surface colliders and a landing aid at each end, for airports that
// have no hand-made template.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}
class TW_Airport;

class TW_AirportTemplate {
public:
    TW_AirportTemplate() = delete;

    static constexpr float kRunwayWidth = 45;    // m, the solid surface
    static constexpr float kZoneWidth = 80;      // m, the landing zone over it
    static constexpr float kZoneHeight = 30;     // m above the surface
    static constexpr float kTouchdownZone = 300; // m from each threshold to its aid
    static constexpr float kFeet = 0.3048f;
    static constexpr float kDefaultLength = 2000; // m, when the record gives none

    // Registers the built template for the airport unless a template of that name exists.
    static void Register(std::string_view ident);
    // The default airport and the scenarios' home airports.
    static void RegisterStandard();
    // Fills root: container (first child) with "Pieces", "Buildings" and the runway.
    static void Build(engine::SceneObject& root, const TW_Airport& airport);
    // "17" for a heading of 169 degrees; "36" for north.
    static std::string RunwayIdent(float heading);
};
