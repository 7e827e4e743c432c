// The keys page: the keyboard and controller keys of flight, reached from the settings.
#pragma once

#include "frontend/MenuView.h"

class MenuViewKeys : public MenuView {
public:
    static MenuViewKeys& Build(engine::SceneObject& ui);
    void Home();
};
