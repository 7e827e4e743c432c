// Placing an object on its path.
#include "missions/TrajectoryControllerSimple.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void TrajectoryControllerSimple::Start() {
    SceneObject* path = Trajectory.get();
    if (Placed || !path) return;
    int n = static_cast<int>(path->children().size());
    if (n == 0) return;
    auto point = [path, n](int i) { return path->children()[((i % n) + n) % n]->transform().position(); };
    int from = RandomStart ? Random::Global().Range(0, n) : Clamp(StartFromPoint, 0, n - 1);
    Vec3 pos = RandomStart ? (point(from) + point(from + 1)) * 0.5f : point(from);
    NextPoint = (from + 1) % n;
    transform().SetPosition(pos);
    Vec3 heading = point(NextPoint) - pos;
    if (SqrMagnitude(heading) > 0) transform().SetRotation(LookRotation(heading));
    if (AutoStart) Speed = TargetSpeed;
    Placed = true;
}

Vec3 TrajectoryControllerSimple::Point(int index) const {
    const auto& points = Trajectory->children();
    const int n = static_cast<int>(points.size());
    return points[((index % n) + n) % n]->transform().position();
}

void TrajectoryControllerSimple::FixedUpdate() {
    SceneObject* path = Trajectory.get();
    auto* body = sceneObject().GetComponent<Rigidbody>();
    if (!Placed || !path || path->children().empty() || !body) return;
    const int n = static_cast<int>(path->children().size());
    Vec3 to = Point(NextPoint) - transform().position();
    to.y = 0;
    // A path of one point, or of points on top of each other, gives no way to go: hold still.
    for (int tries = 0; tries < n && Magnitude(to) <= ArrivalDistance; ++tries) {
        NextPoint = (NextPoint + 1) % n;
        to = Point(NextPoint) - transform().position();
        to.y = 0;
    }
    Vec3 v = body->velocity();
    if (Magnitude(to) <= ArrivalDistance) {
        body->SetVelocity(Vec3(0, v.y, 0));
        return;
    }
    const Vec3 dir = Normalize(to);
    body->SetVelocity(Vec3(dir.x * Speed, v.y, dir.z * Speed));
    // Only the heading turns: the ship's own roll and pitch stay with the water.
    const Vec3 f = transform().forward();
    const float yaw = DeltaAngle(std::atan2(f.x, f.z) * kRad2Deg, std::atan2(dir.x, dir.z) * kRad2Deg);
    const float turn = Clamp(yaw, -kTurnRate * Time::deltaTime(), kTurnRate * Time::deltaTime());
    if (turn != 0) body->SetRotation(AngleAxis(turn, Vec3s::up) * transform().rotation());
}
