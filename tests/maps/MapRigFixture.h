// A map rig of the in-flight kind in a fresh runtime, on a 1280 x 720 screen, with the real pin
// templates; the test drives frames and the input facade itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "maps/MapInGame.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapPin.h"
#include "maps/MapRig.h"
#include "maps/MapZoom.h"
#include "maps/PinFixedGroup.h"

namespace maptest {

// Each test starts with one built map rig that has already run a frame. SetUp keeps plain pointers
// to the map, its manager, mover, zoom and camera; they refer to objects in the scene of rt, so
// they must not be used after it. Centre fixes the view, Pin adds to the manager's pins and Shown
// asks what the manager made visible, while the mouse helpers change the input first and then run
// the frame that sees it.
class MapRigTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Input::Reset();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        MapRig::RegisterTemplates();
        map = &MapRig::BuildInGame(rt.scene());
        map->sceneObject().SetActive(true);
        manager = map->ActiveMapManager.get();
        move = manager->mapMove.get();
        zoom = manager->sceneObject().GetComponent<MapZoom>();
        camera = manager->sceneObject().GetComponent<engine::Camera>();
        PinFixedGroup::ResetCycling();
        rt.Frame(kStep);
    }
    void TearDown() override {
        engine::Input::Reset();
        // The store from SetUp is let go here, so that preferences written by one test do not
        // reach the next.
        engine::Prefs::Use(nullptr);
    }
    // A Mercator map whose quad origin shows (lat, lon), viewed there at the given size.
    void Centre(float lat, float lon, float size) {
        move->Polar = manager->Polar = false;
        move->SetMapCenterStart(lat, lon);
        move->Map1->transform().SetLocalPosition(engine::Vec3(0));
        camera->orthographicSize = size;
        // The bounds depend on the centre, the map's position and the camera size, so they are
        // computed last. A size of 0.2 shows 2 x 0.2 x 1280 / 720 = 0.711 scene units across,
        // which is 8 degrees of longitude at 512 pixels to the unit and 16384 to the world.
        move->UpdateBounds();
    }
    std::shared_ptr<MapPin> Pin(const std::string& id, float lat, float lon, MapPin::ForceType force = MapPin::ForceType::None,
                                int level = 0, float zoomFrom = 2) {
        auto pin = std::make_shared<MapPin>(id, lat, lon, 0, zoomFrom, 0, id, "", "RoutePointWaypoint", level, force, 0, nullptr);
        manager->Pins.push_back(pin);
        return pin;
    }
    // Looks in VisiblePins, not in Pins: a pin added by Pin counts only once the manager has
    // listed it as visible.
    bool Shown(const std::string& id) const {
        for (const auto& p : manager->VisiblePins)
            if (p->Id == id) return true;
        return false;
    }
    engine::Vec2 ScreenCentre() const { return {engine::Screen::width / 2.0f, engine::Screen::height / 2.0f}; }
    void Mouse(engine::Vec2 at, int button, bool down) {
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(button, down);
        rt.Frame(kStep);
    }
    void MoveMouse(engine::Vec2 at) {
        engine::Input::SetMousePosition(at);
        rt.Frame(kStep);
    }

    engine::Runtime rt;
    MapInGame* map = nullptr;
    MapManager* manager = nullptr;
    MapMove* move = nullptr;
    MapZoom* zoom = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace maptest
