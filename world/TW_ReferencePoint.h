// A scene point glued to a landing aid, a named target or a geographic point, re-placed
// periodically so that level objects hung under it follow the runway through origin shifts.
#pragma once

#include <string>

#include "core/utilities/UpdateEveryBase.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

class TW_ReferencePoint : public UpdateEveryBase {
public:
    std::string ILS_ID_Target;  // set: linked to that landing aid
    std::string IdentTarget;    // set: linked to the target tag on the object of that name
    engine::Vec3 Offset{0};
    engine::Vec3 AngleOffset{0};
    float Latitude = 0, Longitude = 0;  // neither id set: linked to this point
    float Altitude = 0;                 // m
    float Orientation = 0;              // degrees

    static constexpr float kPeriod = 0.5f;

    // 10 m above the aid of runway 0, looking back out along the approach and 5 deg up.
    static engine::Transform* CreateLinkedToILS(const std::string& AirportIdent, bool reverse,
                                                const std::string& _scope);
    static engine::Transform* CreateLinkedToILS(const std::string& AirportIdent, bool reverse,
                                                const engine::Vec3& offset, const engine::Vec3& angleOffset,
                                                const std::string& _scope);
    // The runway needs both of its aids; the first by runwayOrder, or the second when reverse.
    // Null when fewer than two are registered.
    static engine::Transform* CreateLinkedToILS(const std::string& AirportIdent, int runwayIndex, bool reverse,
                                                const engine::Vec3& offset, const engine::Vec3& angleOffset,
                                                const std::string& _scope);
    // Null when no registered tag sits on an object named Ident.
    static engine::Transform* CreateLinkedToTargetTag(const std::string& Ident, const engine::Vec3& offset,
                                                      const std::string& _scope);
    static engine::Transform* CreateLinkedToWorldPoint(float lat, float lon, float alt, float orientation,
                                                       const std::string& _scope);

    void UpdateEvery() override;
};
