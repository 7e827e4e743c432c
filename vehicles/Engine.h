// One engine of a vehicle: rotation speed, temperature, oil and pressure for the instruments,
// with the fire and smoke of a burning or damaged engine. It drives no thrust.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class Engine : public engine::Behaviour {
public:
    enum class EngineState { Off = 0, Starting = 1, Started = 2, Inefficient = 3, Broken = 4, Fired = 5 };

    static constexpr float maxPSI = 0.6f;
    static constexpr float normalTemp = 120;
    static constexpr float limitTemp = 300;

    engine::Ref<engine::SceneObject> fan;  // the fan or propeller turned; without it the engine does not run
    engine::Vec3 axis{0, 0, 1};
    float balanceFactor = 1;
    float maxRPM = 5000, minRPM = 1500;
    float currentTemp = 0;
    // Per state: share of the requested power delivered, share of the idle speed kept, and the
    // target temperature in units of normalTemp (also how fast it is approached).
    std::array<float, 6> EngineStateMultiplier{0, 0, 1, 1, 0, 0};
    std::array<float, 6> EngineMinRotationMultiplier{0, 0.2f, 1, 1, 0, 0};
    std::array<float, 6> EngineTempMultiplier{0, 1, 1, 4, 0, 7};
    EngineState state = EngineState::Started;
    engine::Ref<engine::SceneObject> FireEffect, SmokeEffect;
    float efficency = 1;
    float requestPower = 0;
    float currentRotation = 0;

    bool burning() const { return fireShown_; }
    bool smoking() const { return smokeShown_; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The engine switch: lights or puts out the fire; either way the engine is left without oil.
    void FireEngine();
    // The fuel switch: shows or hides the smoke of a damaged engine.
    void BrokeEngine();

    float getResultPower() const;
    float getCurrenOil() const { return efficency; }
    float getCurrentPSI() const;
    float getTempScale() const { return EngineTempMultiplier[Index(EngineState::Fired)] * normalTemp; }
    float getCurrentTempFactor() const { return currentTemp / getTempScale(); }

    // One frame of Δt seconds (the per-frame update calls it with the frame time).
    void Step(float dt);

private:
    static int Index(EngineState s) { return static_cast<int>(s); }
    bool fireShown_ = false, smokeShown_ = false;
};
