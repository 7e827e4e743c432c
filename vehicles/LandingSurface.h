// The names by which the world tells its surfaces and landing zones apart, and the tags that
// never count as contacts.
#pragma once

#include <string_view>

#include "engine/Ref.h"
#include "engine/physics/Collider.h"

class Aircraft;
namespace engine {
class SceneObject;
}

namespace LandingSurface {

inline constexpr std::string_view OverRunway = "over_runway";
inline constexpr std::string_view Street = "street";
inline constexpr std::string_view OverStreet = "over_street";
inline constexpr std::string_view StreetTaxi = "streettaxi";
inline constexpr std::string_view OverStradaExt = "over_stradaext";
inline constexpr std::string_view StradaHangar = "stradahangar";
inline constexpr std::string_view OverStradaHangar = "over_stradahangar";
inline constexpr std::string_view Ponte = "ponte";
inline constexpr std::string_view OverPonte = "over_ponte";
inline constexpr std::string_view OverOcean = "over_Ocean";
inline constexpr std::string_view Ocean = "Ocean";

// The sea's surface: scene height 0 everywhere, whatever the terrain or the sea floor below.
inline constexpr float SeaSurface = 0;

// Landing zones are trigger volumes whose names hold this.
inline constexpr std::string_view ZonePrefix = "over_";

inline bool IsZone(std::string_view name) { return name.find(ZonePrefix) != std::string_view::npos; }

// Trajectory markers and radar volumes are never touched by the vehicle.
inline bool NeverContact(const engine::Collider& c) { return c.tag() == "Trajectory" || c.tag() == "Radar"; }

// The vehicle a contact of this object belongs to: the level's active vehicle, or without a
// level the vehicle the object is part of. Wheels and triggers ask every frame, so the walk up
// the parents is made once and its answer kept in found (it reads null again once that
// vehicle is gone, and the walk is made anew).
Aircraft* ContactVehicle(const engine::SceneObject& part, engine::Ref<Aircraft>& found);

}  // namespace LandingSurface
