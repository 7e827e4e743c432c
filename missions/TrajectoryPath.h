// Builds scene paths: a path object whose children are its points, each a trigger that sends
// the follower whose contact collider passes through it on to the next point. The follower's
// side is the contact: a small trigger box, directly under the object that carries the follower.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}
class TrajectoryTrigger;

namespace TrajectoryPath {

inline constexpr int kLayer = 2;                      // no ray of the game looks at it
inline constexpr const char* kTag = "Trajectory";     // vehicles take it for no obstacle
inline constexpr const char* kContactName = "TrajectoryContact";

struct Point {
    Point(const engine::Vec3& at, std::string say = {}, float newSpeed = -1)
        : position(at), message(std::move(say)), speed(newSpeed) {}
    engine::Vec3 position;  // in the path's own frame
    std::string message;    // sent when passed; empty = none
    float speed;            // a new target speed from here on, m/s; below 0 = unchanged
};

enum class Kind { Ship, Aircraft };

// The path `name` under parent (or at the scene root when parent is null) at `origin`. Each
// point's trigger sends the follower on to the point after it; with `closed` the last sends it
// back to the first, otherwise the last point has no trigger of its own and the follower keeps
// heading for it. `size` is the edge of each point's trigger box, in metres.
engine::SceneObject& Build(engine::SceneObject* parent, const std::string& name, const engine::Vec3& origin,
                           const std::vector<Point>& points, bool closed, float size, Kind kind = Kind::Ship,
                           const std::string& colliderName = kContactName);

// The contact the points look for: a trigger box of edge `size` under `mover`.
engine::SceneObject& AddContact(engine::SceneObject& mover, float size, const std::string& colliderName = kContactName);

}  // namespace TrajectoryPath
