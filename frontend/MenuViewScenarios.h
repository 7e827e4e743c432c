// The scenario carousel "Scenarios": one card per scenario with its map, its completion time and
// stars; the start button opens the scenario's mission page. The panel shown last is kept in
// the preference "AIRSHOW_PANEL".
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Texture.h"
#include "frontend/MenuViewPageScroll.h"

namespace engine {
class UiTexture;
class Widget;
}  // namespace engine
class UILabelWriter;

class MenuViewScenarios : public MenuViewPageScroll {
public:
    static constexpr const char* kPanelPref = "AIRSHOW_PANEL";
    static constexpr int kStarsPerScenario = 24;
    static constexpr int kStarsInCareer = 72;

    std::vector<engine::Ref<engine::Widget>> scenari;
    std::vector<engine::TexturePtr> maps;
    engine::Ref<engine::UiTexture> Map;
    std::vector<std::string> missionViews;
    engine::Ref<engine::Widget> latePositionReference;
    std::vector<std::string> playBoxScenarios;
    engine::Ref<UILabelWriter> LblTitle, LblSubTitle, LblScenarioTime, LblScenarioStars, LblCareerStars;

    static MenuViewScenarios& Build(engine::SceneObject& ui);

    void InitView() override;
    void SetupPanel(int panel) override;
    void UpdateGraphicsPosition() override;
    void Update() override;
    int numOfPanel() const override { return static_cast<int>(scenari.size()); }
    void Back() override;

    void StartAirshow();
    void showPanel(int referencePanel);

    // "mm:ss.fff" of a scenario's total time, each part truncated.
    static std::string FormatScenarioTime(float seconds);
    // The map picture of a scenario, made at setup; a plain sea when it is missing.
    static engine::TexturePtr LoadMap(const std::string& scenario);

private:
    void FadeMap(float dt);
};
