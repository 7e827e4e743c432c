// The vehicles page: a strip of the vehicles (each page a vehicle, the chosen one current),
// buttons that jump to the jets, the helicopters or the ships, the scenario list and the tab
// menu of the current vehicle's play items.
#pragma once

#include "frontend/MenuView.h"

class MenuViewVehicles : public MenuView {
public:
    static MenuViewVehicles& Build(engine::SceneObject& ui);

    // Each moves the current vehicle into its family (the first jet, helicopter or ship) when
    // it is in another; a vehicle of none of the three stays.
    void Aircrafts();
    void Helicopters();
    void Ships();
    void Meteo();
    void Home();
    void Back() override { Home(); }

private:
    void SwitchTo(const char* vehicle, std::initializer_list<const char*> from);
};
