// Map pins.
#include "maps/MapPin.h"

#include "engine/SceneObject.h"
#include "world/TW_Waypoint.h"

// Builds a map pin and formats it for text output; the constructor takes latitude before longitude
// but passes them to TW_Coordinate the other way round, and AreaSize, Position and PinSceneObject
// keep their defaults until set from outside.
MapPin::MapPin(std::string id, float latitude, float longitude, float angle, float zoomFrom, float zoomTo, std::string title,
               std::string description, std::string resourceName, int level, ForceType force, int count,
               std::shared_ptr<TW_Waypoint> waypoint)
    : TW_Coordinate(longitude, latitude),
      Id(std::move(id)),
      Angle(angle),
      ZoomFrom(zoomFrom),
      ZoomTo(zoomTo),
      Title(std::move(title)),
      Description(std::move(description)),
      ResourceName(std::move(resourceName)),
      Level(level),
      Force(force),
      Count(count),
      Waypoint(std::move(waypoint)) {}

std::string MapPin::ToString() const {
    return "[MapPin:" + Id + " Coordinate=(" + std::to_string(Longitude) + ", " + std::to_string(Latitude) + ")]";
}
