// The shared telemetry's samples, climb rate, speed trend and the floating-origin shift.
#include "core/StateManager.h"

#include "engine/Time.h"

void StateManager::Awake() { ActiveStateManager.Reset(this); }

void StateManager::Start() { SetEnabled(true); }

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
