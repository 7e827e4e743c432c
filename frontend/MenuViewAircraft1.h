// The second model page: the chosen vehicle's model, which the player turns, pans and zooms,
// seen from straight ahead; it leads back to the vehicle choice page.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class MenuViewAircraft1 : public MenuView {
public:
    engine::Ref<engine::SceneObject> aircraft;

    static MenuViewAircraft1& Build(engine::SceneObject& ui);

    void InitView() override;
    void Extra();
    void Back() override { Extra(); }

private:
    std::string modelOf_;  // the vehicle of `aircraft`
};
