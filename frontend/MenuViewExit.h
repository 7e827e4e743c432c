// The exit page: quits the game or goes back home.
#pragma once

#include "frontend/MenuView.h"

class MenuViewExit : public MenuView {
public:
    static MenuViewExit& Build(engine::SceneObject& ui);
    void Back() override;
    void Exit();
};
