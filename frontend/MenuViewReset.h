// The reset page: erases every preference and progress after asking, reached from the settings.
#pragma once

#include "frontend/MenuView.h"

class MenuViewReset : public MenuView {
public:
    static MenuViewReset& Build(engine::SceneObject& ui);
    void Back() override;
    void Reset();
};
