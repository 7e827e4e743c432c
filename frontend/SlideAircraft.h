// The vehicle strip of the vehicle choice page: one page per vehicle, dragged or stepped with
// the arrows, wrapping round; the chosen page is the current vehicle (the preference
// "Aircraft"). The camera of the page models travels `Offset` per page and the vehicle list
// beside the strip scrolls with it.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frontend/SlideStrip.h"

class AircraftMenu;

class SlideAircraft : public SlideStrip {
public:
    engine::Ref<engine::SceneObject> PanelAircrafts;
    engine::Ref<engine::SceneObject> BtnAircraft;   // the choose button
    engine::Ref<engine::SceneObject> VerticalList;  // may be null
    engine::Ref<AircraftMenu> ActiveAircraftMenu;
    float Offset = 30;  // camera travel per page
    engine::Vec3 PanelCameraInitPos{0};
    std::vector<std::string> aircrafts{"KX5QA"};  // one vehicle id per page
    // The list's rows sit this far apart, so it moves by one row per page.
    static constexpr float kRowHeight = 50;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnPageChanged() override;
    // Moves the strip to the current vehicle after the list chose one; nothing when the
    // vehicle has no page here.
    void ReloadLoadAircraft();

protected:
    float SlideThreshold() const override { return 0.05f; }
    bool WrapsOnRelease() const override { return true; }
    void Shift(int step) override;
    void Place(float dt, float realDt) override;

private:
    int PageOfAircraft() const;
    void SetListY(float y);
};
