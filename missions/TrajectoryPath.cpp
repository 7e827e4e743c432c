// Scene paths of trigger points, and the contact a follower carries through them.
#include "missions/TrajectoryPath.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "missions/TrajectoryTrigger.h"
#include "missions/TrajectoryTriggerAircraft2.h"

using namespace engine;

namespace TrajectoryPath {

namespace {

void TriggerBox(SceneObject& o, float size) {
    o.SetTag(kTag);
    o.SetLayer(kLayer);
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(Vec3(size));
    box.SetTrigger(true);
}

}  // namespace

SceneObject& Build(SceneObject* parent, const std::string& name, const Vec3& origin, const std::vector<Point>& points,
                   bool closed, float size, Kind kind, const std::string& colliderName) {
    SceneObject& path = parent ? parent->CreateChild(name) : Runtime::Current().CreateObject(name);
    path.transform().SetLocalPosition(origin);
    for (size_t i = 0; i < points.size(); ++i) {
        SceneObject& p = path.CreateChild("P" + std::to_string(i));
        p.transform().SetLocalPosition(points[i].position);
    }
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (last && !closed && points[i].message.empty()) continue;
        SceneObject& p = *path.children()[i];
        TriggerBox(p, size);
        TrajectoryTrigger& t = kind == Kind::Aircraft ? p.AddComponent<TrajectoryTriggerAircraft2>()
                                                      : p.AddComponent<TrajectoryTrigger>();
        // The last point of an open path only speaks: its follower keeps heading for it.
        t.NextTarget.Reset(last ? (closed ? path.children()[0].get() : &p) : path.children()[i + 1].get());
        t.TriggerColliderName = colliderName;
        t.Message = points[i].message;
        t.OverridesSpeed = points[i].speed >= 0;
        if (t.OverridesSpeed) t.TargetSpeed = points[i].speed;
        if (auto* air = dynamic_cast<TrajectoryTriggerAircraft2*>(&t)) {
            // An airliner's gentle change of speed from one leg to the next.
            air->SpeedFactor = 0.5f;
        }
    }
    return path;
}

SceneObject& AddContact(SceneObject& mover, float size, const std::string& colliderName) {
    SceneObject& c = mover.CreateChild(colliderName);
    TriggerBox(c, size);
    return c;
}

}  // namespace TrajectoryPath
