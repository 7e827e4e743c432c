// The hazard's count of time spent near it.
#include "missions/ExplosionRandomTime.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

// Counts down the time the active vehicle spends within MinDistance, starting from TimeToExplode,
// and reports a collision to it when the count falls below zero.
void ExplosionRandomTime::Start() { timeLeft = TimeToExplode; }

void ExplosionRandomTime::Update() {
    if (Master::GameState() != eGameState::PLAYING || Master::Replay()) return;
    Level* level = Level::ActiveLevel.get();
    Aircraft* a = level ? level->ActiveAircraft.get() : nullptr;
    if (!a) return;
    if (engine::Distance(a->transform().position(), transform().position()) >= MinDistance) return;
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft >= 0) return;
    // Switching itself off keeps later frames from reporting the collision again.
    SetEnabled(false);
    a->Collisione("");
}
