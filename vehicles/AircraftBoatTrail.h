// The wake trail of a boat: while its trigger is in the sea ("Ocean"), a main wake that thickens
// toward the active vehicle's stall speed and a fast wake above 10 m/s.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "vehicles/AircraftShip.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

class AircraftBoatTrail : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> BoatTrail, BoatTrail1, BoatTrail2, BoatTrail3;
    MinMaxCurve mainBurst, fastBurst;  // the bursts of the last step in the sea

    static constexpr float kFastWakeSpeed = 10;  // m/s
    static constexpr float kWakeHeight = 0.2f;   // m

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static MinMaxCurve ConvertToMinMaxCurve(float i_Min, float i_Max) { return {i_Min, i_Max}; }
    // The thickening factor e: 0.1 at rest, 1.1 at the stall speed and above.
    static float Thickness(float speed, float stallSpeed);

private:
    static bool IsSea(const engine::Collider& c);
    static engine::ParticleSystem* Emitter(const engine::Ref<engine::SceneObject>& node);
    void LiftMainWake();
    void Burst(engine::ParticleSystem* ps, const MinMaxCurve& count);
};
