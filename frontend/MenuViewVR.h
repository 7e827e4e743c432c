// The virtual-reality page "VR": starts the virtual-reality landing with a random jet and
// scenario.
#pragma once

#include "frontend/MenuView.h"

class MenuViewVR : public MenuView {
public:
    static constexpr const char* kPlayItem = "G601";

    void StartVR();
    void Meteo();
    void Back() override;

    static void Build(engine::SceneObject& ui);
};
