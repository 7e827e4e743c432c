// The short landing's steps and roll measurement.
#include "missions/levels/Level_ShortLanding.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "vehicles/Aircraft.h"

// Scores a landing by how far the aircraft gets from one end of the runway. Awake builds the
// approach and landing steps and looks for the two runway ends; Update repeats that search until
// both are found, then notes the distances at the touchdown and follows the roll.
void Level_ShortLanding::Awake() {
    TakePlayItemAirport();
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    MissionTable::Build(*this, ChallengeKit::FlyAndLandAirport(Airport));
    FindRunwayEnds();
}

// The airport's tile may load after the level: the ends are looked for until found.
bool Level_ShortLanding::FindRunwayEnds() {
    if (runwayStart1 && runwayStart2) return true;
    engine::SceneObject* airport = engine::Runtime::Current().Find(Airport);
    if (!airport) return false;
    runwayStart1.Reset(airport->FindInDescendants("runwaystart1"));
    runwayStart2.Reset(airport->FindInDescendants("runwaystart2"));
    return runwayStart1 && runwayStart2;
}

void Level_ShortLanding::Update() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !Measuring() || !FindRunwayEnds()) return;
    if (a->Stato == eAereoState::ATERRA && a->AtterratoIn == Airport) {
        const engine::Vec3 p = a->transform().position();
        const float d1 = engine::Distance(p, runwayStart1->transform().position());
        const float d2 = engine::Distance(p, runwayStart2->transform().position());
        if (!touchedDown) {
            touchedDown = true;
            touchDistance1 = d1;
            touchDistance2 = d2;
        }
        // The sign of the change in d1 tells the rolling direction. Touching down 300 m from end 1
        // and reaching 320 gives +20, so d1 counts; going from 2200 to 2180 gives -20, so d2
        // counts. The maximum keeps the farthest point.
        if (std::fabs(d1 - touchDistance1) >= kMinRoll)
            Score = std::max(Score, d1 - touchDistance1 >= kAwayFromEnd1 ? d1 : d2);
        ShowScore(true);
    } else if (a->Stato == eAereoState::INVOLO) {
        // Back in the air, the distance scored so far is dropped.
        Score = 0;
        ShowScore(false);
    }
}
