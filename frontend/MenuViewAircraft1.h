// The second model page: a model the player turns, pans and zooms, seen from straight ahead,
// leading back to the vehicle choice page.
#pragma once

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class MenuViewAircraft1 : public MenuView {
public:
    engine::Ref<engine::SceneObject> aircraft;

    static MenuViewAircraft1& Build(engine::SceneObject& ui);

    void InitView() override;
    void Extra();
    void Back() override { Extra(); }
};
