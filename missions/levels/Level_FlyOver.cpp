// The fly-over's start and step.
#include "missions/levels/Level_FlyOver.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "core/LevelStep.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/ExerciseKit.h"

// Picks a random start around the named object and a heading towards it, before the base Awake,
// then builds a single free-flight step aimed at that object. Without a target the start fields
// stay as they were and the step gets an empty reference.
void Level_FlyOver::Awake() {
    engine::SceneObject* target = TargetName.empty() ? nullptr : engine::Runtime::Current().Find(TargetName);
    if (target) {
        engine::Random& r = engine::Random::Global();
        const engine::Vec3 at = target->transform().position();
        // The spread applies to each axis, so a start in a corner of the square is about 11.3 km
        // away.
        StartX = at.x + static_cast<float>(r.Range(-kSpread, kSpread));
        StartZ = at.z + static_cast<float>(r.Range(-kSpread, kSpread));
        // A target 3000 m away along +x gives a heading of 90 degrees.
        StartRotationY = std::atan2(at.x - StartX, at.z - StartZ) * engine::kRad2Deg;
        RandomStart = false;
    }
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, ExerciseKit::PlayItemAirport());
    engine::Ref<engine::SceneObject> over(target);
    MissionTable::Build(*this, {ChallengeKit::FreeFlight(TargetName).SetUp([over](LevelStep& s) { s.TargetGO = over; })});
}
