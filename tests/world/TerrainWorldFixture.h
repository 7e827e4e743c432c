// A small world for the terrain tests: height images made in memory, a world manager with its
// standard terrain, an air node and a vehicle object, all in a fresh runtime.
#pragma once

#include <functional>
#include <string>

#include "core/Master.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PreferencesStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "world/BundleCache.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"

namespace terraintest {

// The red value of a height in metres above the sea.
inline float RedOf(float altitude) { return (altitude + 1130.0f) / 9809.596f; }

inline void AddImage(const std::string& name, const engine::Image& img) {
    const auto png = img.EncodePng();
    engine::Resources::AddMemoryText(name, std::string(png.begin(), png.end()));
}

inline engine::Image Filled(int w, int h, const std::function<engine::Color(int, int)>& f) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.SetPixel(x, y, f(x, y));
    return img;
}

inline std::string HeightName(int qx, int qy) {
    return engine::Format(engine::Culture::Invariant(), "tworld/heights/heightdata_{0:00}_{1:00}", qx, qy);
}

class World {
public:
    World() {
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(ONDAVAR_TEST_DATA_DIR "/resources");
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::Log::SetQuiet(true);
        TW_Main::Reset();
        BundleCache::Reset();
        Master::ResetForTests();
        engine::Resources::AddMemoryText("tworld/data/airports", "");
        engine::Resources::AddMemoryText("tworld/data/cities", "");
        engine::Resources::AddMemoryText("tworld/data/buildings", "");
        // Everywhere open land 200 m above the sea, unless a test adds its own quadros.
        AddImage("tworld/heights/heightdata_0", Filled(256, 256, [](int, int) {
                     return engine::Color(RedOf(200), 0, 0, 1);
                 }));
        AddImage("tworld/heights/settings", Filled(64, 42, [](int x, int y) {
                     return engine::Color::FromBytes(static_cast<uint8_t>(x == 0 ? 2 : 4), 6, 0);
                 }));
    }
    ~World() {
        TW_Main::Reset();
        BundleCache::Reset();
        Master::ResetForTests();
        engine::Resources::ClearMemory();
        engine::Resources::SetRoot(savedRoot_);
        engine::Prefs::Use(nullptr);
        engine::Log::SetQuiet(false);
    }

    // Builds the world objects; called once the test has added its images.
    void Build() {
        engine::SceneObject& root = rt.CreateObject("World");
        wm = &root.AddComponent<TW_WorldManager>();
        airs = &root.CreateChild("Airs");
        wm->Airs.Reset(airs);
        tm = &TW_TerrainManager::Create(root);
        wm->TerrainManager.Reset(tm);
        vehicle = &rt.CreateObject("Vehicle");
        camera = &rt.CreateObject("CameraGroup");
        wm->Vehicle.Reset(vehicle);
        wm->CameraRig.Reset(camera);
    }
    // LoadWorld and the frames of the staged load.
    void LoadAt(float lat, float lon) {
        wm->LoadWorld(lat, lon);
        for (int i = 0; i < 12 && !tm->Loaded; ++i) rt.Frame(0.02f);
    }
    float Size() const { return tm->LatitudeHeight; }

    engine::Runtime rt;
    TW_WorldManager* wm = nullptr;
    TW_TerrainManager* tm = nullptr;
    engine::SceneObject* airs = nullptr;
    engine::SceneObject* vehicle = nullptr;
    engine::SceneObject* camera = nullptr;

private:
    std::string savedRoot_;
};

}  // namespace terraintest
