// The static scene's terrain: one-call load, coordinates on the local plane and the turn-back.
#include "world/TW_TerrainManagerStatic.h"

#include "core/Manager.h"
#include "core/TargetTag.h"
#include "engine/SceneObject.h"
#include "frontend/IUpdateProgress.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManagerHD.h"
#include "world/TW_WorldManager.h"
#include "world/TW_SkyDome.h"

using engine::SceneObject;
using engine::Vec3;

// The name must match the string CheckOut passes to FadeScreen, so that the end of the fade
// reaches FadeEnd and clears the fading flag.
TW_TerrainManagerStatic::TW_TerrainManagerStatic() {
    AnswerMessage("FadeEnd", [this] { FadeEnd(); });
}

void TW_TerrainManagerStatic::LoadWorld(IUpdateProgress* updateProgress) {
    // The square is centred on the scene origin: a side of 125000 runs from -62500 to 62500 on
    // both x and z.
    InnerRect = TW_Rect{-InnerLimit / 2, -InnerLimit / 2, InnerLimit, InnerLimit};
    Latitude = StaticLatitude_;
    Longitude = StaticLongitude_;
    // Both scales are taken once, at the scene's own latitude. They are zero until this runs, so
    // coordinates convert correctly only after the load.
    m_per_deg_lat = TW_TerrainManagerHD::MetresPerDegreeLatitude(Latitude);
    m_per_deg_lon = TW_TerrainManagerHD::MetresPerDegreeLongitude(Latitude);
    for (auto& child : sceneObject().children())
        if (child->GetComponent<TargetTag>()) TW_Main::LoadAdditionalObjecs(child->name(), child->transform());
    TW_TerrainManagerHD::ScatterClouds(CloudsTransform.get());
    Loaded = true;
    isLoading = false;
    // The scene and the vehicle's start are already in scene coordinates: nothing is moved.
    if (TW_SkyDome* dome = TW_SkyDome::instance.get()) dome->refreshSkyboxCube();
    if (updateProgress) updateProgress->Completed();
}

void TW_TerrainManagerStatic::FixedUpdate() {
    if (Loaded) TW_TerrainManagerHD::TrackVehicle(Latitude, Longitude, m_per_deg_lat, m_per_deg_lon);
}

// Height plays no part in the test, only x and z. The fading flag keeps repeated calls during one
// fade from starting another.
void TW_TerrainManagerStatic::CheckOut() {
    if (fading) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    SceneObject* vehicle = wm ? wm->ActiveVehicle() : nullptr;
    if (!vehicle) return;
    const Vec3 p = vehicle->transform().position();
    if (InnerRect.Contains(p.x, p.z)) return;
    fading = true;
    if (Manager* m = Manager::instance.get()) m->FadeScreen(&sceneObject(), "FadeEnd");
    else FadeEnd();  // no screen to fade: turn at once
}

void TW_TerrainManagerStatic::FadeEnd() {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (SceneObject* vehicle = wm ? wm->ActiveVehicle() : nullptr) {
        const Vec3 p = vehicle->transform().position();
        // Dropping y makes the new heading level. A vehicle exactly above the centre has no
        // direction to turn to and keeps its rotation.
        const Vec3 towards(-p.x, 0, -p.z);
        if (towards.x != 0 || towards.z != 0) vehicle->transform().SetRotation(engine::LookRotation(towards));
    }
    fading = false;
}

// A flat projection around the scene origin: with 111000 m per degree of latitude, a point 0.5°
// north lands at z = 55500.
Vec3 TW_TerrainManagerStatic::WorldPositionFromCoords(float lat, float lon) const {
    return Vec3((lon - Longitude) * m_per_deg_lon, 0, (lat - Latitude) * m_per_deg_lat);
}

Vec3 TW_TerrainManagerStatic::WorldPositionFromCoords(float lat, float lon, float Altitude) const {
    Vec3 p = WorldPositionFromCoords(lat, lon);
    p.y = Altitude;
    return p;
}
