// The looks and the replay of a wingman or traffic aircraft: its exhaust glows with the player's
// throttle, its afterburner flames flicker when the player's are lit, its gear follows the
// player's, it can fail (smoke) and drop a parachute, and it records and replays its frames.
// A path follower or a wingman slot moves it; this only dresses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ReplayObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "vehicles/eAereoState.h"
#include "vehicles/eGearState.h"

namespace engine {
class Animation;
class ParticleSystem;
class SceneObject;
}  // namespace engine
class Aircraft;
class ObjectFrameAircraft;

class Aircraft2 : public ReplayObject {
public:
    using GoRef = engine::Ref<engine::SceneObject>;

    GoRef goModel;  // the model, with the animation clip "gear" (0 = gear out, end = gear in)
    eGearState LandingGearState = eGearState::UP;
    eAereoState Stato = eAereoState::INVOLO;  // in flight or exploded
    std::vector<GoRef> GearsGo;               // gear parts shown while the gear is out
    engine::Ref<engine::ParticleSystem> Smoke;  // failure smoke
    GoRef BurnDx, BurnSx;                     // right and left afterburner glow
    bool GearFollow = false;                  // copy the player's gear movements
    GoRef Exhoust;                            // its material's "_TintColor" alpha shows the throttle
    GoRef goBurnDx, goBurnSx;                 // right and left afterburner flames
    float BurnsLenght = 1.6f;                 // base length scale of the flames
    float timeGearLeft = 5;                   // s, gear movement timer
    eGearState aircraftLandingGearStat = eGearState::UP;  // the player's gear state last seen
    float localDeltaTime = 0, lastTime = 0;   // replay step timing, s

    static constexpr const char* kGearClip = "gear";
    static constexpr const char* kParachuteTemplate = "Elements/Parachute";
    static constexpr float kGearTime = 5;      // s a gear movement takes
    static constexpr float kBurnThrottle = 0.9f;  // the player's throttle above which the flames show

    void Start() override;
    void FixedUpdate() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;

    void GearDown();
    void GearUp();
    void SetLandingGearDown();
    void SetLandingGearUp();
    void SetBurnsOn();
    void SetBurnsOff();
    // Takes a gear state at once, its clip and gear parts posed to match (gear out for TODOWN
    // and DOWN).
    void PoseGear(eGearState state);
    // Exploded; the failure smoke plays.
    void Failure();
    // After Delay seconds a parachute appears where the aircraft was when this was called.
    void Parachute(float Delay);

private:
    static Aircraft* Player();
    engine::Animation* GearAnimation() const;
    void ShowGear(bool shown);
    // The exhaust and flames from the player's throttle and nozzles.
    void Engines();
    void FollowGear();
    void FlickerGlow();
    void GearTimer(float dt);
    void BurnersFrom(const ObjectFrameAircraft& f);
    void PoseFrom(const ObjectFrameAircraft& f);
    engine::Routine ParachuteRoutine(engine::Vec3 at, float delay);
};
