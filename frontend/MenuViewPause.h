// The pause page: the mission's steps with their check boxes, and resume, calibrate, map,
// restart and exit.
#pragma once

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class UILabelWriter;

namespace engine {
class Button;
class Label;
}  // namespace engine

class MenuViewPause : public MenuView {
public:
    static constexpr float kCompetitionRestartLimit = 10;  // s of level time
    static constexpr const char* kStepTemplate = "Menu/Step";

    engine::Ref<engine::Button> GoRestart;
    engine::Ref<engine::Label> FullTitleAndNumber;
    engine::Ref<UILabelWriter> briefingText;
    engine::Ref<engine::SceneObject> Grid;
    bool Already_Grid = false;

    void InitView() override;
    void CloseView() override;
    void Resume();
    void Calibrate();
    void Map();
    // Free flights and exercises end as won; anything else as a game over with no message.
    void Exit();
    void Restart();

    // The step row template: a sprite (the check box) and a label.
    static void BuildStepRow(engine::SceneObject& root);
};
