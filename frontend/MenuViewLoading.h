// The loading page: opened by every choice page once the play item is selected, it loads that
// item's level scene.
#pragma once

#include "frontend/MenuView.h"

class MenuViewLoading : public MenuView {
public:
    static MenuViewLoading& Build(engine::SceneObject& ui);
    void InitView() override;
};
