// The briefing page "Start": what the play item is, the control mode where the vehicle offers a
// choice, the weather, the landing scores of competitions, and the start button.
#pragma once

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class MenuWeatherManager;
class UILabelWriter;

namespace engine {
class Button;
class Label;
}  // namespace engine

class MenuViewStart : public MenuView {
public:
    engine::Ref<engine::Button> BtnEasy, BtnSim;
    engine::Ref<engine::Label> FullTitleAndNumber;
    engine::Ref<UILabelWriter> briefingText;
    engine::Ref<engine::Label> LblText1, LblText2;
    engine::Ref<MenuWeatherManager> menuWeatherManager;
    bool started = false;

    void Start() override;
    void InitView() override;
    // This flight only.
    void Easy();
    void Sim();
    // Stored as the default too.
    void SetEasy();
    void SetSim();
    // Once per page: calibration, then the level resumes into its intro.
    void StartLevel();
    int starts() const { return starts_; }

    // The vehicles that offer the easy mode.
    static bool OffersEasy(const std::string& vehicle) { return vehicle == "HAR" || vehicle == "F35"; }

private:
    void Highlight(engine::Button* on, engine::Button* off);
    int starts_ = 0;
};
