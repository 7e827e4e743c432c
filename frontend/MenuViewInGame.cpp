// The in-level map mode.
#include "frontend/MenuViewInGame.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"

namespace {
// The head-up view shrinks to a corner inset while the map covers the screen.
constexpr engine::ViewportRect kCockpitInset{0.8f, 0.7f, 0.18f, 0.18f};
}  // namespace

void MenuViewInGame::Map() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    level->MapMode = !level->MapMode;
    engine::Camera* cockpit = level->CockpitCamera ? level->CockpitCamera->GetComponent<engine::Camera>() : nullptr;
    Aircraft* vehicle = level->ActiveAircraft.get();
    if (level->MapMode) {
        level->SetView(2);
        if (cockpit) cockpit->rect = kCockpitInset;
        if (level->Controls) level->Controls->SetActive(false);
        // The vehicle flies itself while the player looks at the map.
        if (vehicle) vehicle->SetAutoPilot(true);
    } else {
        if (vehicle) vehicle->SetAutoPilot(false);
        if (cockpit) cockpit->rect = engine::ViewportRect{};
        level->SetView(level->CameraView);
        if (level->Controls) level->Controls->SetActive(true);
        engine::Time::SetTimeScale(1);
    }
}
