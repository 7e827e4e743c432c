// What the result pages share: a summary that shows 2 s after opening, the analytics of the
// opening (once per flight) and of each button, and the buttons replay, restart and menu.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class MenuWeatherManager;
class UILabelWriter;

namespace engine {
class Button;
class Label;
class Panel;
}  // namespace engine

class MenuViewResult : public MenuView {
public:
    static constexpr float kWait = 2;  // s before the summary

    engine::Ref<engine::SceneObject> SummaryGo;
    engine::Ref<engine::Panel> SummaryPanel;
    engine::Ref<engine::Button> BtnNext;
    engine::Ref<engine::Label> FullTitleAndNumber;
    engine::Ref<UILabelWriter> briefingText;
    engine::Ref<MenuWeatherManager> menuWeatherManager;
    engine::Ref<engine::Label> LblText1, LblText2, LblText3;
    float timeElapsed = 0;
    bool AnalyticsSent = false;

    void InitView() override;
    // Shows the summary once.
    virtual void activate() = 0;
    // The menu event, the menu page to reopen, then the menu scene.
    void Home();
    virtual void Restart();
    virtual void Next();
    void Replay();

protected:
    // Chooses the menu page the menu scene reopens (by default by the play item's kind and scenario).
    virtual void BeforeMenu();
    virtual std::string MenuScene() const { return "menu"; }
    // The two events of the opening, sent once per page.
    virtual void SendOpenEvents() = 0;
    // Shows the summary object and its panel; false when it already shows.
    bool ShowSummary();
    // The kind name and analytics id of the selected play item.
    static std::string Kind();
    static void ButtonEvent(const char* part, const char* suffix);
    // Reopened after the replay: the summary shows at once.
    bool reopened_ = false;
};
