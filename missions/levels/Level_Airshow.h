// Special scene: the display jet's free flight over the airshow airport with its smoke on; up to
// three earlier flights fly along as recorded wingmen, and each flight that ends becomes one.
#pragma once

#include <array>
#include <string>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

class TrajectoryControllerTutorial;

class Level_Airshow : public Level_Mission {
public:
    static constexpr const char* kAirport = "KNJK";
    static constexpr float kWestOffset = 0.05f;  // degrees of longitude west of the airport
    static constexpr float kSmokeDelay = 2;      // s into the intro
    // The recorded paths, in the order they are filled.
    static constexpr std::array<const char*, 3> kPathKeys = {"livepath1", "livepath2", "livepath3"};

    float lat = 0, lon = 0;  // the airshow airport's coordinates
    engine::Ref<engine::SceneObject> Trailer2, Trailer3, Trailer4;
    engine::Ref<TrajectoryControllerTutorial> Aircraft2, TrailerController2, Aircraft3, TrailerController3, Aircraft4,
        TrailerController4;

    Level_Airshow();
    std::string AircraftModel() const override;
    void Awake() override;
    void LoadWeatherSet() override;
    void InitMission() override;
    void InstantiateControls() override;
    void GameOver(const std::string& Message) override;
    using Level::GameOver;
    void InitReplay(int index) override;
    void smokeOn();

    // The first path key not stored yet; empty when all three are.
    static std::string FreePathKey();

protected:
    // The variant without wingmen leaves them out.
    virtual bool Wingmen() const { return true; }
    void HideSmokeControl();
};
