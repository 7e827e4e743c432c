// The free flight's status panel on the UI toolkit.
#include "app/FlightStatusPanel.h"

#include <cmath>
#include <cstdio>

#include "app/FreeFlight.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

namespace app {

namespace {
// Shows a one-line readout of the flight in the top left corner. AddFlightStatusPanel builds a UI
// root with a background and a label, then puts a FlightStatus on the root. That component samples
// the flight when it starts and again after each refresh interval, and writes the rounded figures
// into the label.
constexpr float kFeetPerMetre = 3.28084f;
constexpr float kRefreshSeconds = 0.25f;

class FlightStatus : public engine::Behaviour {
public:
    FreeFlight* flight = nullptr;
    std::string vehicle;
    engine::Ref<engine::Label> label;

    void Start() override { Refresh(); }
    void Update() override {
        // Unscaled time keeps the refresh rate independent of the game's time scale.
        waited_ += sceneObject().scene().runtime().unscaledDeltaTime();
        if (waited_ < kRefreshSeconds) return;
        // The excess is dropped, not carried over: with 0.1 s frames the text refreshes every 0.3
        // s.
        waited_ = 0;
        Refresh();
    }

private:
    void Refresh() {
        engine::Label* l = label.get();
        if (!l || !flight) return;
        FlightSample s = flight->Sample();
        char text[160];
        // The bracketed codes are label markup for bold and colour. Speed is already in knots;
        // altitude is converted from metres, so 100 m shows as 328 ft. Text beyond the buffer is
        // cut off.
        std::snprintf(text, sizeof text, "[b]%s[/b]   [a0e0ff]%ld[-] kn   [a0e0ff]%ld[-] ft", vehicle.c_str(),
                      std::lround(s.speedKn), std::lround(s.altitude * kFeetPerMetre));
        l->SetText(text);
    }
    float waited_ = 0;
};
}  // namespace

void AddFlightStatusPanel(FreeFlight& flight, const std::string& vehicle) {
    engine::Runtime& rt = flight.runtime();
    engine::SceneObject& rootObject = rt.CreateObject("Flight Status UI");
    rootObject.AddComponent<engine::UiRoot>();

    engine::SceneObject& panelObject = rootObject.CreateChild("Status Panel");
    auto& panel = panelObject.AddComponent<engine::Sprite>();
    panel.SetSprite("panel");
    panel.SetType(engine::SpriteType::Sliced);
    panel.selfColor = engine::Color(0.08f, 0.12f, 0.18f, 0.75f);  // the text keeps its own colours
    panel.SetAnchors({0, 1}, {0, 1});
    panel.pivot = {0, 1};
    // Measured from the top left anchor, with negative y going down.
    panel.position = {16, -16};
    panel.size = {380, 44};

    engine::SceneObject& textObject = panelObject.CreateChild("Status Text");
    auto& label = textObject.AddComponent<engine::Label>();
    label.Stretch({14, 4}, {14, 4});
    label.SetFontSize(22);
    label.SetVerticalAlignment(engine::TextVerticalAlign::Middle);
    label.SetWrap(false);

    auto& status = rootObject.AddComponent<FlightStatus>();
    status.flight = &flight;
    status.vehicle = vehicle;
    status.label = &label;
}

}  // namespace app
