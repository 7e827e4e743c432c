// A paged strip of the menus that snaps to whole pages, resists a pull past either end and keeps
// its page in the application state (`Master.HomeMenuSlide`).
#pragma once

#include "frontend/SlideStrip.h"

class SlideMenu : public SlideStrip {
public:
    float sfasatura = 0.76f;  // a page's width as a part of the screen's

    void Awake() override;
    void OnEnable() override;
    void OnPageChanged() override;
    void ReloadLoadScenario();

protected:
    float SlideThreshold() const override { return 0.01f; }
    bool WrapsOnRelease() const override { return false; }
    void Place(float dt, float realDt) override;
};
