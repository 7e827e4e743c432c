// The carrier landing exercise.
#include "missions/levels/Level_CarrierLanding.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "world/TW_Main.h"

using namespace ExerciseKit;

void Level_CarrierLanding::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    LoadWorldAround(TW_Main::DefaultAirport);
    auto& fly = Add<LevelStep_FlyTo>(*this, "CAR", 1000, "msg_flytocarrier", Message("msg_flytocarrier"), "flycarrier");
    fly.TargetGO = ActiveCarrier;
    auto& land = Add<LevelStep_LandingCarrier>(*this, "CAR", 0, "msg_landoncarrier", Message("msg_clearedland"), "landcarrier");
    land.TargetGO = ActiveCarrier;
}

void Level_CarrierLanding::InitMission() {
    Level_Simulator::InitMission();
    engine::Random& r = engine::Random::Global();
    if (engine::SceneObject* carrier = ActiveCarrier.get())
        setChallengerPosition(carrier->transform(),
                              RelativeStart(r, distanceMax, distanceMin, static_cast<float>(r.Range(200, 500))));
}
