// The carrier landing competition.
#include "missions/levels/Level_CCarrierLanding.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "world/TW_Main.h"

using namespace ExerciseKit;

void Level_CCarrierLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Competition::Awake();
    LoadWorldAround(TW_Main::DefaultAirport);
    Add<LevelStep_FlyTo>(*this, "CAR", 1000, "msg_flytocarrier", Message("msg_flytocarrier"), "flycarrier").TargetGO = ActiveCarrier;
    Add<LevelStep_LandingCarrier>(*this, "CAR", 0, "msg_landoncarrier", Message("msg_clearedland"), "landcarrier").TargetGO =
        ActiveCarrier;
    if (engine::SceneObject* carrier = ActiveCarrier.get()) lnd.Reset(carrier->FindInDescendants("LND"));
    if (!lnd) engine::Log::Warning("carrier competition: the carrier has no landing spot LND");
}

void Level_CCarrierLanding::StartMission() {
    Level_Competition::StartMission();
    engine::Random& r = engine::Random::Global();
    if (engine::SceneObject* carrier = ActiveCarrier.get())
        setChallengerPosition(carrier->transform(), RelativeStart(r, startDistance, startDistance, kStartHeight));
    if (engine::SceneObject* mark = lnd.get())
        if (auto* smoke = mark->GetComponent<engine::ParticleSystem>()) smoke->Play();
}

void Level_CCarrierLanding::Update() {
    if (!lnd) return;
    measure.Frame(*this, lnd->transform().position(), kLiveRange, CompetitionMeasure::Live::BlankOutside, false);
    distance = measure.distance;
}

void Level_CCarrierLanding::InstantiateControls() {
    Level_Competition::InstantiateControls();
    CompetitionMeasure::EnsureReadout(*this);
}
