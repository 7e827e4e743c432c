// The fast contest's start on a long final.
#include "missions/levels/Level_FastLandingCompetition.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/MissionPattern.h"

// Chooses a start 10 to 12 km out and halves the base points, so wire 2's 7500 becomes 3750.
// ChooseStart runs twice: an airport start is worked out before the level is made, a carrier start
// after it, when the carrier's path can be found. Each call returns early when it is not its turn.
int Level_FastLandingCompetition::BasePoints(int wire) const { return Level_LandingCompetition::BasePoints(wire) / 2; }

void Level_FastLandingCompetition::ChooseStart(bool levelMade) {
    RandomStart = false;
    engine::Random& r = engine::Random::Global();
    if (toCarrier) {
        if (!levelMade) return;
        engine::SceneObject* path = engine::Runtime::Current().Find("TrajectoryCarrier");
        if (!path || path->children().size() < 2) {
            engine::Log::Warning("fast landing contest: no carrier path to start along");
            return;
        }
        const auto& points = path->children();
        const int i = r.Range(0, static_cast<int>(points.size()));
        CarrierStartFromPoint = i;
        RandomStartCarrier = false;
        const engine::Vec3 from = points[i]->transform().position();
        // Relies on Range leaving out its upper bound: with 4 points i is 0 to 3, and the modulo
        // joins point 3 back to point 0.
        const engine::Vec3 u = engine::Normalize(points[(i + 1) % points.size()]->transform().position() - from);
        // Steps back against the direction of travel, so the aircraft begins behind the carrier's
        // starting point; the two lines below scatter it by up to 1000 on each axis.
        const engine::Vec3 start = from - u * static_cast<float>(r.Range(10000, 12000));
        StartX = start.x + static_cast<float>(r.Range(-1000, 1000));
        StartZ = start.z + static_cast<float>(r.Range(-1000, 1000));
        // The angle is counted from +z towards +x: a leg along +x gives 90 degrees.
        StartRotationY = std::atan2(u.x, u.z) * engine::kRad2Deg;
        // The level already exists at this point, so the new start fields have to be applied
        // explicitly.
        MissionPattern::PlaceAtStartPose(*this);
        return;
    }
    if (levelMade) return;
    RandomStartCarrier = true;
    engine::SceneObject* mark = ChallengeKit::FindOrMark(sceneObject(), "ApproachMark", airport, 0);
    engine::SceneObject* tag = mark ? mark->FindInDescendants("TakeoffTag") : nullptr;
    if (!tag) return;
    const engine::Transform& t = tag->transform();
    const engine::Vec3 start = t.position() + t.forward() * static_cast<float>(r.Range(10000, 12000)) +
                               t.right() * static_cast<float>(r.Range(-1500, 1500));
    StartX = start.x;
    StartZ = start.z;
    // The start lies ahead of the tag, so the aircraft turns round to face it: a tag yaw of 90
    // gives a heading of 270.
    StartRotationY = t.eulerAngles().y + 180;
}
