// The soft landing's steps and sink-rate measurement.
#include "missions/levels/Level_SoftLanding.h"

#include <cmath>

#include "missions/levels/ChallengeKit.h"
#include "vehicles/Aircraft.h"

void Level_SoftLanding::Awake() {
    TakePlayItemAirport();
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    MissionTable::Build(*this, ChallengeKit::FlyAndLandAirport(Airport));
}

void Level_SoftLanding::Update() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !Measuring() || landingVerticalSpeed != kNotMeasured) return;
    if (a->Stato == eAereoState::INVOLO) {
        // Sinking or bouncing up, the speed along the vertical counts the same.
        Score = std::fabs(a->Velocity.y);
        ShowScore(true);
    } else {
        landingVerticalSpeed = Score;
    }
}

float Level_SoftLanding::ChallengeValue() const {
    return landingVerticalSpeed == kNotMeasured ? Score : landingVerticalSpeed;
}
