// The rigid inflatable boat: a light hull whose drag and keel force follow its wet share, a
// propeller that pushes only under water and steers only deep, banking into turns, a crew that
// leans with the rudder, and no damage but a hard hit.
#pragma once

#include "vehicles/AircraftShip.h"


class Aircraft_ZODIAC : public AircraftShip {
public:
    GoRef propeller_dx, propeller_sx;  // copy the steering pose of Propeller
    GoRef Marine1, Marine2;            // shown by missions
    float totalFloatingVolume = 0;     // kg, the boxes' volumes together
    GoRef crew;                        // the crew figures that lean with "turn"
    float turn = 0;                    // the crew animation's parameter: the rudder
    float wetShare = 0;                // the share of the hull in the water in the last step

    static constexpr float kHardHitSpeed = 15;  // m/s
    static constexpr float kBankPerSpeed = 1;   // degrees per m/s at full rudder
    static constexpr float kSteerDepth = -0.5f; // m: the propeller turns the hull only below this
    static constexpr float kKeelGain = 500;
    static constexpr float kCrewLean = 12;      // degrees the crew lean at full rudder

    void Start() override;
    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame& Frame) override;
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void UpdateMare() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision&) override {}
    void OnCollisionExit(const engine::Collision&) override {}

    void EnableMarine1();
    void EnableMarine2();

protected:
    const char* LogName() const override { return "Aircraft_Zodiac"; }
    engine::Vec3 ViewPoint(int view) const override {
        return view == 2 ? engine::Vec3(0, 1.186f, 4) : engine::Vec3(0, 1.186f, 0.731f);
    }
    void AfterInput() override;

private:
    void Bank(float roll);
};
