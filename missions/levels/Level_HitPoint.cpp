// The touchdown mark and its measurement.
#include "missions/levels/Level_HitPoint.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "vehicles/Aircraft.h"

// Places a mark on the runway and scores the first touchdown by its distance from it. Awake builds
// the steps and tries to place the mark; Update tries again each measured frame until it stands.
// In the air Score is a live readout, while distance, the challenge value, is written only on
// landing.
engine::Vec3 Level_HitPoint::MarkPoint(const engine::Vec3& end1, const engine::Vec3& end2, float relative) {
    return end1 + (end2 - end1) * std::clamp(relative, 0.0f, 1.0f);
}

void Level_HitPoint::Awake() {
    TakePlayItemAirport();
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    MissionTable::Build(*this, ChallengeKit::FlyAndLandAirport(Airport));
    PlaceMark();
}

// The airport's tile may load after the level: the mark is placed once its runway exists, under
// the airport so that it moves with the floating origin.
bool Level_HitPoint::PlaceMark() {
    if (targetCylinder) return true;
    engine::Runtime& rt = engine::Runtime::Current();
    engine::SceneObject* airport = rt.Find(Airport);
    if (!airport) return false;
    runwayStart1.Reset(airport->FindInDescendants("runwaystart1"));
    runwayStart2.Reset(airport->FindInDescendants("runwaystart2"));
    // The runway ends may still be absent although the airport is there; false makes Update try
    // again.
    if (!runwayStart1 || !runwayStart2) return false;
    const engine::Vec3 at = MarkPoint(runwayStart1->transform().position(), runwayStart2->transform().position(), relativePosition);
    targetCylinder.Reset(rt.Instantiate("Scene/TargetCylinder", at, engine::kIdentity, &airport->transform()));
    return static_cast<bool>(targetCylinder);
}

void Level_HitPoint::Update() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !Measuring() || !PlaceMark()) return;
    const float d = engine::Distance(a->transform().position(), targetCylinder->transform().position());
    // Only a landing at the chosen airport counts; being on the ground elsewhere changes nothing.
    if (a->Stato == eAereoState::ATERRA && a->AtterratoIn == Airport) {
        if (!measured) {
            // The first grounded frame fixes the result, so rolling on along the runway cannot
            // alter it.
            measured = true;
            distance = Score = d;
        }
        ShowScore(true);
    } else if (a->Stato == eAereoState::INVOLO) {
        // At 650 m the readout becomes 0, at 350 m it becomes 350; distance is left alone.
        Score = d < kLiveRange ? d : 0;
        ShowScore(false);
    }
}
