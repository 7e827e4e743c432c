// Mission 0305: the EH101 lifts off the carrier in the Ionian sea and flies to a ship steaming
// for Catania with a sailor badly hurt aboard; hovering over her deck aft it lowers the rescue
// line and winches him up, held over the moving deck while he comes up, then flies him back to
// the carrier.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
}

class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

class Level_catania05 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/catania05";
    static constexpr int kRescueStep = 4;     // the rescue cut-scene, the helicopter held over the deck
    static constexpr float kShipSpeed = 5;    // m/s, about 10 knots
    static constexpr float kShipLength = 147.7f;

    engine::Ref<engine::SceneObject> lnd1;  // the spot on the ship's deck aft the rescue is made over
    engine::Vec3 offset{0};                 // where the helicopter is held, in lnd1's frame
    LevelStep_TakeOffCarrierTaxi* step_takeoff = nullptr;  // owned by Steps; set up by InitMission

    // The mission's steps; the hover is judged over `spot`.
    static std::vector<MissionRow> Table(const engine::Ref<engine::SceneObject>& spot);
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void SetStep(int StepIndex) override;
    void FixedUpdate() override;

    // The helicopter's rescue line below its winch; null for a vehicle without one.
    engine::SceneObject* Rope() const;
    // The velocity of the deck at lnd1: what the held helicopter moves with, and leaves with.
    engine::Vec3 DeckVelocity() const;
    bool Holding() const { return holding_; }

private:
    void PlaceShip();
    void StartHolding();
    void Hold();
    void Release();

    bool holding_ = false;
    engine::Quat holdRotation_{1, 0, 0, 0};
};
