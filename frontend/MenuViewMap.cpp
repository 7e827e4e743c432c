// The map page.
#include "frontend/MenuViewMap.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuMaster.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Places the map camera over the vehicle once on opening, turns the symbol to its heading and
// switches the fog off. The ways out divide the work: CloseView turns the camera off, while Back()
// and Resume() bring the fog back through restore().
void MenuViewMap::InitView() {
    Level* level = Level::ActiveLevel.get();
    Aircraft* vehicle = level ? level->ActiveAircraft.get() : nullptr;
    if (SceneObject* cam = MapCamera.get()) {
        cam->SetActive(true);
        if (vehicle) {
            const Vec3 at = vehicle->sceneObject().transform().position();
            const Vec3 own = cam->transform().position();
            // Only x and z follow the vehicle; the camera keeps its own height.
            cam->transform().SetPosition(Vec3(at.x, own.y, at.z));
        }
    }
    // The sign is reversed: a yaw of 90 turns the symbol by -90.
    if (Sprite* symbol = SpriteAircraft.get(); symbol && vehicle)
        symbol->rotation = -vehicle->sceneObject().transform().eulerAngles().y;
    RenderSettings::fog = false;
    MenuView::InitView();
}

void MenuViewMap::CloseView() {
    if (SceneObject* cam = MapCamera.get()) cam->SetActive(false);
    MenuView::CloseView();
}

void MenuViewMap::restore() { RenderSettings::fog = true; }

void MenuViewMap::Back() {
    restore();
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Pause");
}

void MenuViewMap::Resume() {
    restore();
    if (InputManager* input = InputManager::ActiveInputManager.get()) input->SetResumed();
    else if (Level* level = Level::ActiveLevel.get()) level->SetResumed();
}
