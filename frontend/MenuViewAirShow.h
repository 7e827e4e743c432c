// The air-show page: the player's flight plan with its start and end airports and the start
// airport's weather report, and the way to the route page that edits it.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
}
class TW_Airport;
class UILabelWriter;

class MenuViewAirShow : public MenuView {
public:
    engine::Ref<engine::Label> startDescription, endDescription;
    engine::Ref<UILabelWriter> LblMetar;

    void InitView() override;
    // "[b]Name[/b]  IDENT, City, Country"; empty for no airport.
    static std::string formatAirport(const TW_Airport* airport);
    void Route();
    void Refresh();
    void Meteo();
    void Back() override;

    static void Build(engine::SceneObject& ui);
};
