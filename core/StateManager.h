// The shared telemetry of the player vehicle: copied once per fixed step while flying, read by
// instruments, navigation, maps and the floating origin instead of the vehicle itself.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class TW_NavigationTarget;

class StateManager : public engine::Behaviour {
public:
    // Readers divide by these to show feet and knots.
    static constexpr float meterToFeetDivision = 0.3048f;    // metres per foot
    static constexpr float meterToKnotDivision = 0.514444f;  // m/s per knot
    // "No previous sample yet" for lastSpeed and lastYPosition.
    static constexpr float kNoSample = -999;

    // The telemetry of the current level scene; set by the creation hook.
    static inline engine::Ref<StateManager> ActiveStateManager;

    int ControlMode = 0;  // 0 easy, 2 simulation
    engine::Vec3 AircraftPosition{0};
    engine::Vec3 AircraftEulerAngles{0};  // degrees: x pitch, y heading, z bank
    float FuelLeft = 1;                   // ratio 0..1
    int ILSState = 0;                     // 0 no altitude limit, 1 at or under it, 3 above it
    float Speed = 0;                      // m/s
    float Altitude = 0;                   // m above ground or sea
    bool CombactMode = false;
    float Vertical = 0;   // nozzle angle, degrees
    float LevelTime = 0;  // s
    float lastSpeed = kNoSample;
    float DeltaSpeed = 0;  // m/s per s
    float lastYPosition = kNoSample;
    float VerticalSpeed = 0;                  // m/s
    float TargetSpeed = 180.0554f;            // 350 kt
    float TargetAlt = 3505.2f;                // 11500 ft
    engine::Vec3 lastAircraftPosition{0};     // moved by the floating origin with the world
    bool missionTargetSelected = true;
    std::shared_ptr<TW_NavigationTarget> MissionTarget;
    std::shared_ptr<TW_NavigationTarget> CustomTarget;

    void Awake() override;
    void Start() override;
    // The copy, only while a level is playing and not paused.
    void FixedUpdate() override;

    // Stores one sample; climb rate and speed trend are differences over the engine's step time.
    void SetAircraft(const engine::Vec3& position, const engine::Vec3& eulerangles, float speed, float altitude,
                     int ilsState, float vertical, float fuelLeft, float levelTime);

    // The floating origin moved the world (and the vehicle) by delta: the stored positions move
    // with it, so the next sample sees no jump in position or height.
    void ShiftLastPosition(const engine::Vec3& delta);

};
