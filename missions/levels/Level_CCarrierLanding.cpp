// The carrier landing competition.
#include "missions/levels/Level_CCarrierLanding.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"

// Runs a landing on the carrier measured against its LND object. Awake builds the exercise and
// then finds the spot, StartMission places the aircraft relative to the carrier and starts the
// smoke, and Update measures while the spot exists.
void Level_CCarrierLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    ExerciseKit::BuildCarrierLanding(*this);
    // ActiveCarrier is read only after BuildCarrierLanding; without a carrier lnd stays empty and
    // Update measures nothing.
    if (engine::SceneObject* carrier = ActiveCarrier.get()) lnd.Reset(carrier->FindInDescendants("LND"));
    if (!lnd) engine::Log::Warning("carrier competition: the carrier has no landing spot LND");
}

void Level_CCarrierLanding::StartMission() {
    Level_Competition::StartMission();
    MissionPattern::RelativeRandomStart(*this, "Carrier", startDistance, startDistance,
                                        [](engine::Random&) { return kStartHeight; });
    // The smoke is optional: a spot without a particle system is still measured.
    if (engine::SceneObject* mark = lnd.get())
        if (auto* smoke = mark->GetComponent<engine::ParticleSystem>()) smoke->Play();
}

void Level_CCarrierLanding::Update() {
    if (!lnd) return;
    // The spot's position is read anew each frame, so the measurement follows a moving carrier.
    measure.Frame(*this, lnd->transform().position(), kLiveRange, CompetitionMeasure::Live::BlankOutside, false);
    distance = measure.distance;
}

void Level_CCarrierLanding::InstantiateControls() {
    Level_Competition::InstantiateControls();
    CompetitionMeasure::EnsureReadout(*this);
}
