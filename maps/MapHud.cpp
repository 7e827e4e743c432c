// The head-up mini map.
#include "maps/MapHud.h"

#include "cockpit/SingleControlManager.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapRig.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "vehicles/Aircraft.h"
#include "world/TW_WorldManager.h"

using namespace engine;

void MapHud::Start() { Rebuild(); }

// The registry holds the picture by name, so the name is given up together with the map.
void MapHud::OnDestroy() { TextureRegistry::Unregister(kWorldTexture); }

// Sets the map up again around the vehicle for the terrain's present block and mode. When the
// world, the manager or its mapMove is missing, it returns before the last values are stored, so a
// difference seen by UpdateEvery remains and the rebuild is tried again.
void MapHud::Rebuild() {
    TW_WorldManager* world = TW_WorldManager::instance();
    MapManager* manager = ActiveMapManager.get();
    if (!world || !manager || !manager->mapMove) return;
    lastQuadroX = world->QuadroX;
    lastQuadroY = world->QuadroY;
    lastPolar = world->Polar();
    manager->Polar = manager->mapMove->Polar = lastPolar;
    if (Map)
        if (auto* r = Map->GetComponent<MeshRenderer>()) {
            if (lastPolar) {
                r->SetSharedMaterial(MapPolarMaterial);
            } else {
                // The picture is made under its name before the material is pointed at that name.
                // Polar mode needs neither step.
                MapInGame::WorldPicture(world->World, kWorldTexture);
                if (MapMercatorMaterial) MapMercatorMaterial->SetTexture("_MainTex", kWorldTexture);
                r->SetSharedMaterial(MapMercatorMaterial);
            }
        }
    manager->mapMove->SetMapCenterStart(world->MapCenterLatitude, world->MapCenterLongitude);
    MapRig::PlaceWorldBackdrop(Map.get(), *manager->mapMove, lastPolar);
    manager->mapMove->UpdateBounds();
    // Comes last so that the zoom works with the new centre, mode and bounds.
    manager->ZoomImmediate(world->CurrentLatitude, world->CurrentLongitude, kZoom);
}

void MapHud::FindFrame() {
    // A frame once found is kept; until then each update searches again, first in the level's
    // controls and then among all controls in the scene.
    if (Frame) return;
    if (Level* level = Level::ActiveLevel.get()) {
        auto it = level->SingleControls.find(kFrameControl);
        if (it != level->SingleControls.end() && it->second) Frame.Reset(it->second->getBoundWidget());
    }
    // A flight without a level: the layout's control of that name.
    if (!Frame)
        for (SingleControlManager* c : sceneObject().scene().runtime().FindObjectsOfType<SingleControlManager>())
            if (c->sceneObject().name() == kFrameControl) Frame.Reset(c->getBoundWidget());
}

void MapHud::UpdateEvery() {
    FindFrame();
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return;
    // The mode is compared as well, since it can change while the block numbers stay equal.
    if (world->QuadroX != lastQuadroX || world->QuadroY != lastQuadroY || world->Polar() != lastPolar) Rebuild();
}

void MapHud::LateUpdate() {
    Camera* back = mapBackCamera.get();
    if (!back) return;
    back->sceneObject().transform().SetLocalEulerAngles(Vec3(0, 0, -MapRig::VehicleYaw()));
    // The picture sits in the head-up layout's frame, and only while that frame shows.
    const Widget* frame = Frame.get();
    // The test for a positive screen size also protects the divisions below.
    const bool shown = frame && frame->sceneObject().activeInHierarchy() && Screen::width > 0 && Screen::height > 0;
    back->SetEnabled(shown);
    if (shown) {
        const UiRect r = frame->screenRect();
        // The viewport is given in fractions of the screen: on a 1000 × 500 screen, a frame from
        // (800, 0) to (1000, 200) gives 0.8, 0, 0.2 and 0.4.
        back->rect = {r.min.x / Screen::width, r.min.y / Screen::height, r.width() / Screen::width, r.height() / Screen::height};
    }
}
