// The vehicle detail page: the chosen vehicle's name, sheet and model, which the player turns,
// pans and zooms, and the fuel load slider with the fuel and total weight it gives. The load
// counts at once for the rest of the run; leaving by Home stores it.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class MenuViewAircraft : public MenuView {
public:
    engine::Ref<engine::Label> LblAircraftTitle, LblAircraftDetails;
    std::vector<engine::Ref<engine::SceneObject>> Aircrafts;  // the stands, named by vehicle id
    engine::Ref<engine::Slider> SldFuel;
    engine::Ref<engine::Label> LblFuel;
    engine::Ref<engine::SceneObject> aircraft;  // the model made by the page

    static MenuViewAircraft& Build(engine::SceneObject& ui);

    void InitView() override;
    void FuelChanged();
    void Home();
    void Back() override { Home(); }
};
