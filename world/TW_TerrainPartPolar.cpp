// One polar terrain tile: the shared ice relief, the polar texture layers, clouds and clean-up.
#include "world/TW_TerrainPartPolar.h"

#include <cmath>

#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/physics/HeightfieldCollider.h"
#include "world/BundleCache.h"
#include "world/TW_TerrainManagerPolar.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Turns one grid square into a textured ice tile. Awake builds the child objects, Init binds the
// terrain data and texture layers, and a load runs three steps in order. Step one fills Data and
// the texture offsets, step two hands both to the terrain and its collider, and step three paints
// the mix over the layers that step two set. The steps run either in one call or spread over time
// by the routine. Size, relief and pattern shift come from the manager.
constexpr const char* kTextures = "tworld/textures";
constexpr const char* kBundle = "scene6resources";
constexpr const char* kNames[TW_TerrainPartPolar::LayerCount] = {"artic", "artic_forest", "peak", "artic_city", "water"};
// Layer k: the texture it shows and its tile size in metres.
constexpr int kLayerTexture[TW_TerrainPartPolar::LayerCount] = {1, 2, 1, 1, 4};
constexpr float kLayerTile[TW_TerrainPartPolar::LayerCount] = {5000, 3000, 5000, 2500, 3000};
// An index into splatsw, not into kNames: layer 1 shows texture kLayerTexture[1] = 2, which is
// "peak", repeated every 3000 m.
constexpr int kIceLayer = 1;  // the whole mix is this layer

void DestroyChildren(SceneObject* node, bool forgetElements) {
    if (!node) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    for (auto& child : node->children()) {
        if (child->destroyed()) continue;
        // Unregistered before the destruction, while the child pointer still refers to a live
        // object.
        if (forgetElements && wm) wm->RemoveElement(child.get());
        engine::Runtime::Current().Destroy(child.get());
    }
}

}  // namespace

// Read from the manager at each call, so a changed width takes effect at the next resize; without
// a manager the tile still gets a usable size.
float TW_TerrainPartPolar::Width() const { return TerrainManager ? TerrainManager->LongitudeWidth : TW_TerrainManagerPolar::TileSize; }
float TW_TerrainPartPolar::Height() const { return TerrainManager ? TerrainManager->LatitudeHeight : TW_TerrainManagerPolar::TileSize; }

// Creates just the children that are not set yet, so references assigned beforehand are kept.
void TW_TerrainPartPolar::Awake() {
    SceneObject& self = sceneObject();
    if (!PartGOSD) {
        SceneObject& go = self.CreateChild("TerrainSD");
        go.SetLayer(TW_TerrainPart::TerrainLayer);
        auto& terrain = go.AddComponent<engine::Terrain>();
        terrain.terrainData = std::make_shared<engine::TerrainData>();
        // 65 samples per side enclose 64 cells, which matches the 64 × 64 mix.
        terrain.terrainData->SetHeightmapResolution(HeightResolution);
        terrain.terrainData->SetAlphamapResolution(MixResolution);
        go.AddComponent<engine::HeightfieldCollider>();
        PartGOSD.Reset(&go);
        go.SetActive(false);  // empty until its first load
    }
    if (!CloudsTransform) CloudsTransform.Reset(&self.CreateChild("Clouds"));
    if (!Elements) Elements.Reset(&self.CreateChild("Elements"));
}

void TW_TerrainPartPolar::Init(TW_TerrainManagerPolar* manager) {
    // Stored first, because Init() reads the tile size through it.
    TerrainManager.Reset(manager);
    Init();
}

// Needs the object made by Awake; without it the terrain data stays unset and steps two and three
// do nothing. Calling it again rebuilds the layers with zero offsets, so step one has to follow.
void TW_TerrainPartPolar::Init() {
    if (!PartGOSD) return;
    PartTerrainSD.Reset(PartGOSD->GetComponent<engine::Terrain>());
    if (!PartTerrainSD) return;
    PartTerrainDataSD = PartTerrainSD->terrainData;
    PartTerrainDataSD->SetSize(Vec3(Width(), TW_TerrainManagerPolar::VerticalSize, Height()));
    PartTerrainSD->basemapDistance = 50000;
    InitTexturesPolar();
}

void TW_TerrainPartPolar::InitTexturesPolar() {
    for (int i = 0; i < LayerCount; ++i) {
        // A missing texture keeps its name: the layer draws untextured.
        if (!BundleCache::LoadFromResourcesOrBundle(kTextures, kNames[i], kBundle))
            Log::Warning(std::string("no polar terrain texture ") + kNames[i]);
        splatTextures[i] = std::string(kTextures) + "/" + kNames[i];
    }
    // Init can run more than once; without clearing, each run would append five more layers.
    splatsw.clear();
    for (int k = 0; k < LayerCount; ++k)
        splatsw.push_back(engine::TerrainLayer{splatTextures[kLayerTexture[k]], {kLayerTile[k], kLayerTile[k]}, {0, 0}});
}

void TW_TerrainPartPolar::InitTerrain() {
    Init();
    ValidData = false;
    if (QualitySet::GlobalLevel() < 2 || !CloudsTransform) return;
    DestroyChildren(CloudsTransform.get(), false);
    if (!engine::Templates::Has("tworld/scene/cloud")) return;
    const float d = TW_WeatherSet::instance ? TW_WeatherSet::instance->cloudDensity : 0;
    // At density 0.5 the draw runs from 10 to 15. The loop includes n itself, so one cloud more
    // than n is placed, and a draw of 0 still gives one.
    const int n = engine::Random::Global().Range(engine::RoundToInt(d * 20), engine::RoundToInt(d * 30));
    const Vec3 origin = CloudsTransform->transform().position();
    for (int i = 0; i <= n; ++i) {
        const float u = engine::Random::Global().Value(), v = engine::Random::Global().Value();
        engine::Runtime::Current().Instantiate("tworld/scene/cloud", origin + Vec3(u * Width(), 3200, v * Height()),
                                               engine::kIdentity, &CloudsTransform->transform());
    }
}

// Passes true so that the world manager drops each element too; clouds are cleared with false.
void TW_TerrainPartPolar::DestroyTerrainElements() { DestroyChildren(Elements.get(), true); }

void TW_TerrainPartPolar::CleanUp() {
    if (PartGOHD) PartGOHD->SetActive(false);
    DestroyTerrainElements();
}

void TW_TerrainPartPolar::LoadTerrain(int offsetx, int offsety) {
    CleanUp();
    LoadTerrainStep1(offsetx, offsety);
    LoadTerrainStep2(offsetx, offsety);
    LoadTerrainStep3(offsetx, offsety);
    Log::Info("LoadTerrain " + sceneObject().name());
}

// The tile is hidden and marked invalid before the first wait, so the old ground is not shown
// while the load is pending. Step two turns both back on; if it returns early, the tile stays
// hidden.
engine::Routine TW_TerrainPartPolar::LoadTerrain(int offsetx, int offsety, float delay) {
    ValidData = false;
    if (PartGOSD) PartGOSD->SetActive(false);
    CleanUp();
    co_await engine::WaitForSeconds(delay);
    LoadTerrainStep1(offsetx, offsety);
    co_await engine::WaitForSeconds(0.1);
    LoadTerrainStep2(offsetx, offsety);
    co_await engine::WaitForSeconds(0.1);
    LoadTerrainStep3(offsetx, offsety);
}

void TW_TerrainPartPolar::LoadTerrainStep1(int offsetx, int offsety) {
    const TW_TerrainManagerPolar* tm = TerrainManager.get();
    constexpr size_t n = HeightResolution * HeightResolution;
    // A flat tile at this height is the result when there is no manager or its noise holds fewer
    // than 65 × 65 values.
    Data.assign(n, 0.12f);
    // Every tile carries the same relief on a base of about 1177 m of the vertical scale.
    if (tm && tm->Noise.size() >= n)
        for (size_t i = 0; i < n; ++i) Data[i] = tm->Noise[i] * 0.5f + 0.12f;
    if (splatsw.size() < 2 || !tm) return;
    // The pattern runs on across tiles and shifts.
    const float W = Width(), H = Height();
    // Layers 2 to 4 keep a zero offset, which never shows because the mix gives them no weight.
    for (int k = 0; k < 2; ++k) {
        const float tile = splatsw[k].tileSize.x;
        // With a 25000 m tile and a 3000 m texture, column 1 without shift starts 1000 m into the
        // pattern (25000 - 8 × 3000), where column 0 ended. The 5000 m texture fits exactly and
        // gets 0.
        splatsw[k].tileOffset = {engine::Repeat(W * (offsetx + tm->pxoffsetx), tile),
                                 engine::Repeat(H * (offsety + tm->pxoffsety), tile)};
    }
}

void TW_TerrainPartPolar::LoadTerrainStep2(int, int) {
    if (!PartTerrainDataSD || Data.empty()) return;
    const float W = Width(), H = Height();
    PartTerrainDataSD->SetSize(Vec3(W, TW_TerrainManagerPolar::VerticalSize, H));
    PartTerrainDataSD->SetHeights(Data);
    PartTerrainDataSD->SetTerrainLayers(splatsw);
    if (auto* collider = PartGOSD->GetComponent<engine::HeightfieldCollider>()) {
        // The terrain takes fractions of the vertical size, but the collider wants metres.
        std::vector<float> metres(Data.size());
        for (size_t i = 0; i < Data.size(); ++i) metres[i] = Data[i] * TW_TerrainManagerPolar::VerticalSize;
        // 65 samples have 64 gaps, so a 25000 m side gives 390.625 m per gap. Dividing by 65 would
        // end the collider short of the tile's edge.
        collider->SetHeights(HeightResolution, HeightResolution, std::move(metres),
                             engine::Vec2(W / (HeightResolution - 1), H / (HeightResolution - 1)));
    }
    // Shown after the new heights are in, so the old relief does not appear at the new place.
    PartGOSD->SetActive(true);
    PartGOSD->transform().SetLocalPosition(Vec3(0));
    ValidData = true;
    // PartTerrain() returns this reference, which is first set by a step two that got this far.
    partTerrain_ = PartTerrainSD;
}

void TW_TerrainPartPolar::LoadTerrainStep3(int, int) {
    engine::TerrainData* td = PartTerrainDataSD.get();
    if (!td) return;
    // Taken from the terrain data, so it counts the layers step two has set; with too few there is
    // no ice layer to paint.
    const int layers = td->alphamapLayers();
    if (layers <= kIceLayer) return;
    const int m = td->alphamapResolution();
    std::vector<float> mix(static_cast<size_t>(m) * m * layers, 0.0f);
    // Weights lie cell by cell, one per layer: with 5 layers, cell 3 has its ice weight at 3 × 5 +
    // 1 = 16. The others stay 0, so each cell sums to 1.
    for (size_t cell = 0; cell < static_cast<size_t>(m) * m; ++cell) mix[cell * layers + kIceLayer] = 1;
    td->SetAlphamaps(mix);
}

void TW_TerrainPartPolar::RefreshTerrainSize() {
    if (!PartTerrainDataSD) return;
    // Heights are fractions, so the terrain needs no new SetHeights call for a changed size.
    PartTerrainDataSD->SetSize(Vec3(Width(), TW_TerrainManagerPolar::VerticalSize, Height()));
    LoadTerrainStep1(0, 0);  // re-offsets layers 0 and 1 (and resamples the same relief)
    PartTerrainDataSD->SetTerrainLayers(splatsw);
}

std::string TW_TerrainPartPolar::terrainName(int offsetx, int offsety, int splatNumber) const {
    TW_WorldManager* wm = TW_WorldManager::instance();
    const TW_TerrainManagerPolar* tm = TerrainManager.get();
    // A grid step is 16 pixels: start 100, column 2 and manager start 16 give 100 + 32 + 16 = 148.
    // A missing manager counts as 0.
    const int sx = (wm ? wm->PxAbsQuadroStartX : 0) + 16 * offsetx + (tm ? tm->PxStartX : 0);
    const int sy = (wm ? wm->PxAbsQuadroStartY : 0) + 16 * offsety + (tm ? tm->PxStartY : 0);
    return engine::Format(engine::Culture::Invariant(), "terraindata_{0}_{1}_sp{2}", sx, sy, splatNumber);
}
