// The airport landing competition.
#include "missions/levels/Level_CAirportLanding.h"

#include <algorithm>

#include "core/LevelStep.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

// Puts a target on a runway and measures the aircraft's distance from it. Awake builds the
// exercise and keeps the airport id; PlaceTarget is then tried again from InitMission and Update
// until the airport's scene object exists. Once the target stands, Update runs the measurement and
// copies its result to distance.
engine::Vec3 Level_CAirportLanding::TargetPoint(const engine::Vec3& end1, const engine::Vec3& end2, float relative) {
    return end1 + (end2 - end1) * std::clamp(relative, 0.0f, 1.0f);
}

void Level_CAirportLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    // PlaceTarget looks the airport up by this id, so it must be set before the first try.
    airportid = ExerciseKit::BuildAirportLanding(*this);
    PlaceTarget();
}

bool Level_CAirportLanding::PlaceTarget() {
    // An existing cylinder ends the call at once, so the repeated tries place only one target.
    if (targetCylinder) return true;
    engine::SceneObject* airport = engine::Runtime::Current().Find(airportid);
    if (!airport) return false;  // the airport's tile has not loaded yet
    // Needs a step list that is not empty; BuildAirportLanding has to run first.
    Steps.back()->TargetGO.Reset(airport);
    runwayStart1.Reset(airport->FindInDescendants("h_ident"));
    runwayStart2.Reset(airport->FindInDescendants("l_ident"));
    if (!runwayStart1 || !runwayStart2) {
        engine::Log::Warning("airport competition: " + airportid + " has no runway ends; the mark is the airport itself");
        // With both ends on the airport object, the interpolation gives its position whatever
        // relativePosition is.
        runwayStart1.Reset(airport);
        runwayStart2.Reset(airport);
    }
    // With ends at x = 0 and x = 3000 the default 0.5 gives x = 1500; a fraction of 1.2 is clamped
    // to 1 and gives 3000.
    const engine::Vec3 at =
        TargetPoint(runwayStart1->transform().position(), runwayStart2->transform().position(), relativePosition);
    targetCylinder.Reset(engine::Runtime::Current().Instantiate("Scene/TargetCylinder", at, engine::kIdentity, &airport->transform()));
    return true;
}

void Level_CAirportLanding::InitMission() {
    Level_Competition::InitMission();
    PlaceTarget();
    // Without a runway end the start left by the base class stands.
    if (engine::SceneObject* end = runwayStart1.get())
        ExerciseKit::RelativeStart(*this, *end, startDistance, startDistance, [](engine::Random&) { return kStartHeight; });
}

void Level_CAirportLanding::Update() {
    Level_Competition::Update();
    if (!PlaceTarget() || !targetCylinder) return;
    measure.Frame(*this, targetCylinder->transform().position(), kLiveRange, CompetitionMeasure::Live::KeepLast, true);
    distance = measure.distance;
}

void Level_CAirportLanding::InstantiateControls() {
    Level_Competition::InstantiateControls();
    CompetitionMeasure::EnsureReadout(*this);
}
