// Placing an object on its path.
#include "missions/TrajectoryControllerSimple.h"

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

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
