// The map page reached from the pause page: a camera looking down on the vehicle, fog off while
// it is shown.
#pragma once

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Sprite;
}

class MenuViewMap : public MenuView {
public:
    engine::Ref<engine::SceneObject> MapCamera;  // inactive outside this page
    engine::Ref<engine::Sprite> SpriteAircraft;  // the vehicle symbol, turned to its heading

    void InitView() override;
    void CloseView() override;
    void restore();
    // Back to the pause page (not the path's parent).
    void Back() override;
    void Resume();
};
