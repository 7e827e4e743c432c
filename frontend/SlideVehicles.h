// The vehicle strip: a paged strip that wraps round, whose chosen page names the current vehicle
// (stored as the preference "Aircraft"), with the three flags that mark the vehicle's family.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Tweens.h"
#include "frontend/SlideStrip.h"

class SlideVehicles : public SlideStrip {
public:
    engine::Ref<engine::SceneObject> PanelAircrafts;
    // The page's tab menu, once there is one: it hears "LoadCurrentTab" when the page changes.
    engine::Ref<engine::SceneObject> ScenarioTabMenu;
    std::vector<std::string> Scenarios;          // each page's id
    // The page ids are vehicle ids: they are matched against the current vehicle, not the
    // current scenario, so the strip opens on the vehicle it writes.
    bool MatchAircraft = false;
    engine::Ref<engine::TweenPosition> FlagGreen, FlagWhite, FlagRed;
    bool flagsInitialized = false;

    void Awake() override;
    void OnEnable() override;
    void OnPageChanged() override;
    void ReloadLoadScenario();

protected:
    float SlideThreshold() const override { return 0.05f; }
    bool WrapsOnRelease() const override { return true; }
    void Shift(int step) override;
    void Place(float dt, float realDt) override;

private:
    int PageOfScenario() const;
    void StartFlags();
};
