// The sail training ship: an engine-order telegraph whose top order sets the sails, sail thrust
// from the heading against the wind toward +z, wind indicators, yards that follow the heading
// and an engine sound that fades with the order.
#pragma once

#include <array>

#include "vehicles/AircraftShip.h"
#include "vehicles/ControlCurve.h"

class Aircraft_LINDORMA : public AircraftShip {
public:
    bool lowModel = false;  // the low-detail rig: sail objects shown and hidden, three yards
    engine::Ref<engine::ParticleSystem> WindOK, WindKO;
    float WindPower = 0;            // N of sail thrust at response 1
    ControlCurve WindResponseCurve;  // response by heading angle / 180°
    std::array<GoRef, 15> Yards;     // V1_1 … V1_5, V2_1 … V2_5, V3_1 … V3_5
    float engineVolumeTarget = 0;

    static constexpr float kWindKOAngle = 150;  // degrees off the wind's way where sailing fails
    static constexpr float kYardAngle = 70;     // degrees the yards swing at most

    void SetReplayFrame(const ObjectFrame& Frame) override;
    void SetPotenza(float Value) override;
    void SetLandingGearDown() override;
    void SetLandingGearUp() override;
    void UpdateMare() override;
    bool SetsEngineVolume() const override { return true; }

    // The angle in degrees (0 … 180) between the flat bow line and the wind's way (+z).
    float HeadingAngle() const;
    // The engine order (and sail command) of a telegraph value.
    struct Order {
        float potenza, volume;
        bool sail;
    };
    static Order OrderOf(float value);

protected:
    const char* LogName() const override { return "Aircraft_Lindorma"; }
    engine::Vec3 ViewPoint(int view) const override {
        return view == 2 ? engine::Vec3(0, 15, 40) : engine::Vec3(0, 12.6f, -16.9f);
    }
    void AfterInput() override;

private:
    void ShowLowSails(bool visible);
    void TurnYards(float target, float fraction);
    void WindIndicator(float angle);
};
