// The helicopter pad landing exercise.
#include "missions/levels/Level_AirportLandingh.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"

// Applies the template before the base Awake, then builds the pad landing with the id field that
// InitMission later uses to look up the pad. If no such pad is found, the start stays as the base
// class left it.
void Level_AirportLandingh::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    ExerciseKit::BuildPadLanding(*this, airportsheli, 5000);
}

void Level_AirportLandingh::InitMission() {
    Level_Simulator::InitMission();
    // Heights are drawn within 100 above StartY, so 50 gives 50 to 150.
    const float low = StartY;
    if (engine::SceneObject* pad = ExerciseTemplates::Pad(sceneObject(), airportsheli))
        ExerciseKit::RelativeStart(*this, *pad, distanceMin, distanceMax,
                                   [low](engine::Random& r) { return r.Range(low, low + 100); });
}
