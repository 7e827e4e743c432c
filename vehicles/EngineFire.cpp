// Flame speed of a burning engine, from the airspeed.
#include "vehicles/EngineFire.h"

#include "core/StateManager.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void EngineFire::Update() {
    auto* ps = sceneObject().GetComponent<engine::ParticleSystem>();
    StateManager* state = StateManager::ActiveStateManager.get();
    if (ps && state) ps->startSpeed = state->Speed / StateManager::meterToKnotDivision / 10;
}
