// A hangar page: the vehicles of one family with their descriptions and sheets, and the way into
// the showroom. Unused resources are let go when it opens and when it is left, as the vehicles it
// shows are heavy.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
}

class MenuViewHangar : public MenuView {
public:
    std::vector<std::string> VehicleIds;  // the family, as the catalogue names them
    engine::Ref<engine::Label> LblVehicles;

    static MenuViewHangar& Build(engine::SceneObject& ui, const char* name, const char* titleKey,
                                 std::vector<std::string> ids);
    // The four hangars of the home page.
    static void BuildAll(engine::SceneObject& ui);

    void InitView() override;
    void Back() override;
    // The vehicles in three dimensions: the showroom scene, opening on the family's first.
    void Showroom();
};
