// The shared telemetry's samples, climb rate, speed trend and the floating-origin shift.
#include "core/StateManager.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

void StateManager::Awake() { ActiveStateManager.Reset(this); }

void StateManager::Start() { SetEnabled(true); }

void StateManager::FixedUpdate() {
    Level* level = Level::ActiveLevel.get();
    if (!level || Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    Aircraft* a = level->ActiveAircraft.get();
    if (!a) return;
    const engine::Transform& t = a->transform();
    // A vehicle that carries no fuel at all reads empty, not NaN.
    float fuel = a->InitialFuel > 0 ? a->FuelLeft / a->InitialFuel : 0;
    SetAircraft(t.position(), t.eulerAngles(), a->Velocita, a->Altitude, level->ILSState, a->Vertical, fuel,
                level->LevelTime);
}

void StateManager::SetAircraft(const engine::Vec3& position, const engine::Vec3& eulerangles, float speed,
                               float altitude, int ilsState, float vertical, float fuelLeft, float levelTime) {
    AircraftPosition = lastAircraftPosition = position;
    AircraftEulerAngles = eulerangles;
    ILSState = ilsState;
    Speed = speed;
    Altitude = altitude;
    FuelLeft = fuelLeft;
    LevelTime = levelTime;
    Vertical = vertical;

    // A sample outside a step (dt 0) has no rate to give: it keeps the trends at 0, never inf.
    float dt = engine::Time::deltaTime();
    bool rate = dt > 0;
    VerticalSpeed = (lastYPosition == kNoSample || !rate) ? 0 : (position.y - lastYPosition) / dt;
    lastYPosition = position.y;
    DeltaSpeed = (lastSpeed == kNoSample || !rate) ? 0 : (speed - lastSpeed) / dt;
    lastSpeed = speed;
}

void StateManager::ShiftLastPosition(const engine::Vec3& delta) {
    lastAircraftPosition += delta;
    AircraftPosition += delta;
    if (lastYPosition != kNoSample) lastYPosition += delta.y;
}
