// The terrain-loading page: a progress bar while the world loads, then the level's start or resume.
#pragma once

#include "engine/Ref.h"
#include "frontend/IUpdateProgress.h"
#include "frontend/MenuView.h"

namespace engine {
class Widget;
}

class MenuViewLoadingTerrain : public MenuView, public IUpdateProgress {
public:
    static constexpr float kBarWidth = 800;  // pixels at full progress
    static constexpr float kBarHeight = 20;

    float ProgressWidth = 0, ProgressHeight = kBarHeight;
    bool Blurred = false;  // the blurred background once the level has started
    engine::Ref<engine::SceneObject> Background, BackgroundBlur;
    engine::Ref<engine::Widget> ProgressBar;

    // Opening: the background, the radio silenced, the step's message to be shown again, the
    // indicator, the pause.
    void InitView() override;
    void UpdateProgress(float complete) override;
    // Resumes a started level, else shows its start.
    void Completed() override;
};
