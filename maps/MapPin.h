// A pin of a map: where it is, when it shows, which template it is drawn with and what lies behind it.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/TW_Coordinate.h"

namespace engine {
class SceneObject;
}
class TW_Waypoint;

class MapPin : public TW_Coordinate {
public:
    // How a pin takes part in the visibility pass.
    enum class ForceType { None = 0, DontMatchColliding = 1, ShowAlways = 2, ForceHide = 3 };
    static constexpr const char* CITY_ID_PREFIX = "CITY__";

    std::string Id;
    float Angle = 0;  // degrees, turned as -Angle about the view axis
    float ZoomFrom = 0, ZoomTo = 0;  // eligible while ZoomTo <= size < ZoomFrom
    std::string Title, Description;
    std::string ResourceName;  // the template
    float AreaSize = 0;
    int Level = 0;  // pins hide only behind shown pins of the same level
    ForceType Force = ForceType::None;
    int Count = 0;
    engine::Vec3 Position{0};
    engine::Ref<engine::SceneObject> PinSceneObject;
    std::shared_ptr<TW_Waypoint> Waypoint;

    MapPin(std::string id, float latitude, float longitude, float angle, float zoomFrom, float zoomTo, std::string title,
           std::string description, std::string resourceName, int level, ForceType force, int count,
           std::shared_ptr<TW_Waypoint> waypoint);

    std::string ToString() const override;
};
