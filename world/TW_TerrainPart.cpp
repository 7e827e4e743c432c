// One standard terrain tile: heights, texture layers and mix, clouds and the tile's elements.
#include "world/TW_TerrainPart.h"

#include <algorithm>
#include <cmath>

#include "core/TargetTag.h"
#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "world/BundleCache.h"
#include "world/TW_AirportGround.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"
#include "world/TW_WeatherSet.h"

using engine::Color;
using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr const char* kTextures = "tworld/textures";
constexpr const char* kBundle = "scene6resources";

// With forgetElements set, each child is taken off the world manager's element list before it is
// destroyed, so that the list keeps no entry for it. Children already destroyed but still listed
// under the node are passed over.
void DestroyChildren(SceneObject* node, bool forgetElements) {
    if (!node) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    for (auto& child : node->children()) {
        if (child->destroyed()) continue;
        if (forgetElements && wm) wm->RemoveElement(child.get());
        engine::Runtime::Current().Destroy(child.get());
    }
}

}  // namespace

// The slot order is a contract with BuildLayerSets and MixWeights: base ground, forest, peak,
// city, water. Peak and water are the same in every set, and an unknown number falls back to the
// European set.
std::array<std::string, 5> TW_TerrainPart::TextureSetNames(int set) {
    switch (set) {
        case 0: return {"oriental", "oriental_forest", "peak", "oriental_city", "water"};
        case 1: return {"desert", "desert_forest", "peak", "desert_city", "water"};
        case 2: return {"artic", "artic_forest", "peak", "artic_city", "water"};
        case 3: return {"europe_forest", "forest_forest", "peak", "forest_city", "water"};
        default: return {"europe", "europe_forest", "peak", "europe_city", "water"};
    }
}

// Turns one map sample into layer weights. Here h is the height above sea level in metres, g the
// water share and b the town share. Height picks one ground layer, with steps at 1000 and 2000 m,
// and the town share is taken out of it. The result's slots must match the layer list that
// LoadTerrainStep2 installed.
std::array<float, 5> TW_TerrainPart::MixWeights(float h, float g, float b, float steepness, bool hasWater,
                                               bool fiveLayers) {
    std::array<float, 5> w{0, 0, 0, 0, 0};
    b = engine::Clamp01(b);
    if (!hasWater) {
        // Dry tiles use the plain layer order: h = 1500 and b = 0.25 give forest 0.75 and city
        // 0.25, with the other slots zero.
        const int band = h < 1000 ? 0 : (h < 2000 ? 1 : 2);
        w[band == 0 ? 0 : (band == 1 ? 1 : 2)] = 1 - b;
        w[3] = b;
        return w;
    }
    // Water gives way on slopes steeper than 3°; kept within 0..1 so no weight turns negative.
    if (g > 0 && steepness > 3) g -= steepness - 3;
    // For example, g = 1 on a slope of 3.5° has dropped to 0.5 here, while any slope of 4° or more
    // leaves no water at all.
    g = engine::Clamp01(g);
    // Above a water share of 0.1 the rest of the cell becomes peak texture whatever the height,
    // and towns are ignored: g = 0.5 gives peak 0.5 and water 0.5. Five layers hold water in slot
    // 4; four layers hold it in slot 1, where forest would be, so the middle height band falls
    // back to the base layer.
    if (fiveLayers) {
        if (g > 0.1f) w = {0, 0, 1 - g, 0, g};
        else if (h < 1000) w = {1 - b, 0, 0, b, g};
        else if (h < 2000) w = {0, (1 - b) * (1 - g), 0, b * (1 - g), g};
        else w = {0, 0, (1 - b) * (1 - g), b * (1 - g), g};
    } else {
        // Four layers: base, water, peak, city.
        if (g > 0.1f) w = {0, g, 1 - g, 0, 0};
        else if (h < 1000) w = {1 - b, g, 0, b, 0};
        else if (h < 2000) w = {(1 - b) * (1 - g), g, 0, b * (1 - g), 0};
        else w = {0, g, (1 - b) * (1 - g), b * (1 - g), 0};
    }
    for (float& v : w) v = engine::Clamp01(v);
    return w;
}

// Counts with the same loop that PlaceRunwayHalos uses, so the two must change together. A length
// of 404 and a spacing of 40 start at 200 - 40 = 160, then 120, 80 and 40: four pairs, 8 halos.
int TW_TerrainPart::HaloCount(float runwayLength, float spacing) {
    int n = 0;
    // A spacing of zero or less would never bring d down to the loop's end.
    if (spacing <= 0) return 0;
    for (float d = runwayLength / 1.01f / 2 - spacing; d >= spacing / 2; d -= spacing) n += 2;
    return n;
}

float TW_TerrainPart::CalculatePixelFromLatitude(float latitude) const { return TW_WorldGrid::PixelFromLatitude(latitude); }
float TW_TerrainPart::CalculatePixelFromLongitude(float longitude) const { return TW_WorldGrid::PixelFromLongitude(longitude); }
float TW_TerrainPart::CalculateLatitudeFromPixel(float py) const { return TW_WorldGrid::LatitudeFromPixel(py); }
float TW_TerrainPart::CalculateLongitudeFromPixel(float px) const { return TW_WorldGrid::LongitudeFromPixel(px, false); }

// The manager sets the side of the tile; 1000 m stands in while there is none, so Init(manager)
// stores the manager before it sizes anything.
float TW_TerrainPart::TileSize() const { return TerrainManager ? TerrainManager->LatitudeHeight : 1000.0f; }

// Creates only what the scene has not supplied: the standard terrain object with its data and
// collider, the two parent nodes and the two materials. Init does nothing until the terrain object
// exists.
void TW_TerrainPart::Awake() {
    SceneObject& self = sceneObject();
    if (!PartGOSD) {
        SceneObject& go = self.CreateChild("TerrainSD");
        go.SetLayer(TerrainLayer);
        auto& terrain = go.AddComponent<engine::Terrain>();
        terrain.terrainData = std::make_shared<engine::TerrainData>();
        terrain.terrainData->SetHeightmapResolution(HeightResolution);
        terrain.terrainData->SetAlphamapResolution(MixResolution);
        go.AddComponent<engine::HeightfieldCollider>();
        PartGOSD.Reset(&go);
        go.SetActive(false);  // empty until its first load
    }
    if (!CloudsTransform) CloudsTransform.Reset(&self.CreateChild("Clouds"));
    if (!Elements) Elements.Reset(&self.CreateChild("Elements"));
    if (!terrainMaterialHigh) {
        terrainMaterialHigh = std::make_shared<engine::Material>();
        terrainMaterialHigh->name = "TerrainHigh";
        terrainMaterialHigh->shader = "Terrain/Splat5";
    }
    if (!terrainMaterialMedium) {
        terrainMaterialMedium = std::make_shared<engine::Material>();
        terrainMaterialMedium->name = "TerrainMedium";
        terrainMaterialMedium->shader = "Terrain/Splat4";
    }
}

void TW_TerrainPart::Start() {
    // The level is read once, here. A tile started at level 1 or below does not poll, and later
    // changes reach it only through Init. InvokeRepeating calls by name, so the handler is
    // registered first.
    if (QualitySet::GlobalLevel() > 1) {
        AnswerMessage("checkQuality", [this] { checkQuality(); });
        InvokeRepeating("checkQuality", 1.0f, 3.0f);
    }
}

// The terrain data is held through a shared pointer and may outlive the tile, so its layers are
// dropped explicitly.
void TW_TerrainPart::OnDestroy() {
    if (PartTerrainDataSD) PartTerrainDataSD->SetTerrainLayers({});
}

void TW_TerrainPart::Init(TW_TerrainManager* manager) {
    TerrainManager.Reset(manager);
    Init();
}

// Can be called again at any time: it fetches the terrain and its data anew, then sets size and
// material. checkQuality returns early until PartTerrainSD has been set here.
void TW_TerrainPart::Init() {
    if (!PartGOSD) return;
    PartTerrainSD.Reset(PartGOSD->GetComponent<engine::Terrain>());
    if (!PartTerrainSD) return;
    PartTerrainDataSD = PartTerrainSD->terrainData;
    const float size = TileSize();
    PartTerrainDataSD->SetSize(Vec3(size, VerticalSize, size));
    PartTerrainSD->basemapDistance = 50000;
    checkQuality();
}

void TW_TerrainPart::checkQuality() {
    engine::Terrain* t = PartTerrainSD.get();
    if (!t) return;
    // Level 0 draws with a plain diffuse material and a much shorter base map distance. Above it,
    // the ocean level and not the global level chooses between the two splat materials.
    if (QualitySet::GlobalLevel() > 0) {
        t->materialTemplate =
            QualitySet::OceanLevelSD() != QualitySet::QualityLevel::LOW ? terrainMaterialHigh : terrainMaterialMedium;
        t->basemapDistance = 50000;
    } else {
        auto legacy = std::make_shared<engine::Material>();
        legacy->shader = "Legacy/Diffuse";
        t->materialTemplate = legacy;
        t->basemapDistance = 5000;
    }
}

void TW_TerrainPart::InitTerrain() {
    Init();
    if (QualitySet::GlobalLevel() < 2 || !CloudsTransform) return;
    // The old clouds go before the template check, so a tile without a cloud template ends up with
    // none rather than with stale ones.
    DestroyChildren(CloudsTransform.get(), false);
    const float d = TW_WeatherSet::instance ? TW_WeatherSet::instance->cloudDensity : 0;
    // The bounds follow the weather: a density of 0.5 draws n between 10 and 15. The loop below
    // includes n, so it places one cloud more than the number drawn.
    const int n = engine::Random::Global().Range(engine::RoundToInt(d * 20), engine::RoundToInt(d * 30));
    if (!engine::Templates::Has("tworld/scene/cloud")) {
        Log::Info("no template tworld/scene/cloud: no clouds");
        return;
    }
    const float size = TileSize();
    const Vec3 origin = CloudsTransform->transform().position();
    for (int i = 0; i <= n; ++i) {
        const float u = engine::Random::Global().Value(), v = engine::Random::Global().Value();
        engine::Runtime::Current().Instantiate("tworld/scene/cloud", origin + Vec3(u * size, 3200, v * size),
                                               engine::kIdentity, &CloudsTransform->transform());
    }
}

void TW_TerrainPart::DestroyTerrainElements() { DestroyChildren(Elements.get(), true); }

// Removes the elements and texture layers but leaves the heights and the terrain objects in place.
// The next LoadTerrainStep2 installs layers again.
void TW_TerrainPart::Unload() {
    DestroyTerrainElements();
    loaded = false;
    if (PartTerrainDataSD) PartTerrainDataSD->SetTerrainLayers({});
}

// Runs the whole load in one call. The order matters: step 1 reads heights and colours and
// prepares the layers, step 2 puts them into the terrain, and step 3 reads slope and layer count
// back from that terrain to compute the mix.
void TW_TerrainPart::LoadTerrain(int offsetx, int offsety) {
    if (PartGOHD) PartGOHD->SetActive(false);
    DestroyTerrainElements();
    LoadTerrainStep1(offsetx, offsety);
    LoadTerrainStep2(offsetx, offsety);
    LoadTerrainStep3(offsetx, offsety);
    RefreshTerrainElements(offsetx, offsety);
}

// The same steps as LoadTerrain, spread over time so that the work does not fall into one frame.
// The tile is hidden first and reappears in step 2, which also sets loaded; the mix and the
// elements follow after that, so loaded does not mean that everything is in place.
engine::Routine TW_TerrainPart::loadTerrain(int offsetx, int offsety, float delay) {
    if (PartGOSD) PartGOSD->SetActive(false);
    if (PartGOHD) PartGOHD->SetActive(false);
    Unload();
    co_await engine::WaitForSeconds(delay);
    LoadTerrainStep1(offsetx, offsety);
    co_await engine::WaitForSeconds(0.1);
    LoadTerrainStep2(offsetx, offsety);
    co_await engine::WaitForSeconds(0.1);
    LoadTerrainStep3(offsetx, offsety);
    co_await engine::WaitForSeconds(0.1);
    RefreshTerrainElements(offsetx, offsety);
}

// Fills Data with heights as fractions of VerticalSize and ColorData with the raw map samples,
// both row by row. Without a world map both arrays are still full size but zero, so the later
// steps build a flat, dry tile instead of stopping.
void TW_TerrainPart::CalculateData(const std::vector<float>& noiseData, float pxstartx, float pxstarty) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    constexpr int n = HeightResolution;
    ColorData.assign(n * n, Color{});
    Data.assign(n * n, 0.0f);
    HasWater = false;
    if (!wm || wm->World.empty()) return;
    // A noise table that is too short is ignored as a whole, which keeps the index below within
    // its bounds.
    const bool haveNoise = noiseData.size() >= static_cast<size_t>(n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Samples lie a quarter of a map pixel apart, so the bilinear read supplies the
            // heights between pixels. With height 0.2, town share 0.5 and noise 0.1 the height
            // rises by 0.1 x 0.2 x 0.5 = 0.01.
            const Color c = wm->World.GetPixelBilinear((j * 0.25f + pxstartx) / 512.0f, (i * 0.25f + pxstarty) / 512.0f);
            ColorData[i * n + j] = c;
            Data[i * n + j] = c.r;
            // Water keeps its height; the noise grows with the height and fades in towns.
            if (c.g != 0) HasWater = true;
            else if (haveNoise) Data[i * n + j] += noiseData[i * n + j] * c.r * (1 - c.b);
        }
}

// Builds one list for dry tiles and one for tiles with water. Below level 2 the water list has
// only four entries and water takes the forest's place; from level 2 on, water is added as a
// fifth. MixWeights depends on exactly this order.
void TW_TerrainPart::BuildLayerSets() {
    auto layer = [](int texture, float tile) { return engine::TerrainLayer{splatTextures[texture], {tile, tile}, {0, 0}}; };
    splats = {layer(0, 5000), layer(1, 5000), layer(2, 3000), layer(3, cityTiling)};
    if (QualitySet::GlobalLevel() < 2)
        splatsw = {layer(0, 5000), layer(4, 5000), layer(2, 3000), layer(3, cityTiling)};
    else
        splatsw = {layer(0, 5000), layer(1, 5000), layer(2, 3000), layer(3, cityTiling), layer(4, 3000)};
}

void TW_TerrainPart::InitTextures() {
    const auto names = TextureSetNames(currentTerrainTexture);
    for (size_t i = 0; i < names.size(); ++i) {
        // A missing texture keeps its name: the drawing shows the layer untextured.
        if (!BundleCache::LoadFromResourcesOrBundle(kTextures, names[i], kBundle))
            Log::Warning("no terrain texture " + names[i]);
        splatTextures[i] = std::string(kTextures) + "/" + names[i];
    }
    // The layers copy the texture names, so both lists must be rebuilt whenever the set changes.
    BuildLayerSets();
}

void TW_TerrainPart::LoadTerrainStep1(int offsetx, int offsety) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    TW_TerrainManager* tm = TerrainManager.get();
    if (!wm || !tm) return;
    // Neighbouring tiles start 16 map pixels apart, so the offsets count whole tiles from the
    // manager's start pixel.
    CalculateData(tm->Noise, static_cast<float>(tm->PxStartX + 16 * offsetx), static_cast<float>(tm->PxStartY + 16 * offsety));
    if (currentTerrainTexture != wm->CurrentTextureSet()) {
        currentTerrainTexture = wm->CurrentTextureSet();
        InitTextures();
    }
    // Needed when the tile's initial set number already equals the world's, because InitTextures
    // has then not run.
    if (splats.empty()) BuildLayerSets();
    // The tile's index in the whole world. With QuadroX = 2, PxStartX = 40 and offsetx = 1 it is
    // floor(552 / 16) + 1 = 35. Rounding down rather than towards zero keeps the indices evenly
    // spaced below zero too.
    xx = offsetx + static_cast<int>(std::floor((wm->QuadroX * 256 + tm->PxStartX) / 16.0f));
    yy = offsety + static_cast<int>(std::floor((wm->QuadroY * 256 + tm->PxStartY) / 16.0f));
    // Texture patterns continue across tiles: each layer is offset by the tile's place in the world.
    const float size = TileSize();
    // The offset is wrapped to one texture repeat: a 12000 m tile at index 3 starts at 36000 m,
    // which is 1000 m into a 5000 m pattern. It must be computed before step 2, which hands the
    // layers to the terrain.
    auto offset = [&](engine::TerrainLayer& l) {
        l.tileOffset = {engine::Repeat(size * xx, l.tileSize.x), engine::Repeat(size * yy, l.tileSize.y)};
    };
    for (auto& l : splats) offset(l);
    for (size_t i = 0; i < splatsw.size() && i < 4; ++i) offset(splatsw[i]);
}

// Used when the tile has terrain data of its own. It replaces the heights and layers in that data
// and shows it through a new object in place of the standard terrain. The layers are those of the
// water list, whether or not the tile has water.
void TW_TerrainPart::BuildHDTerrain(float size) {
    if (PartGOSD) PartGOSD->SetActive(false);
    PartTerrainData->SetHeightmapResolution(HeightResolution);
    PartTerrainData->SetSize(Vec3(size, VerticalSize, size));
    PartTerrainData->SetHeights(Data);
    PartTerrainData->SetTerrainLayers(splatsw);
    // The terrain object of the last load goes: one fresh object per load.
    if (PartGOHD && !PartGOHD->destroyed()) engine::Runtime::Current().Destroy(PartGOHD.get());
    SceneObject& go = sceneObject().CreateChild("TerrainHD");
    go.SetLayer(TerrainLayer);
    go.transform().SetLocalPosition(Vec3(0));
    auto& terrain = go.AddComponent<engine::Terrain>();
    terrain.terrainData = PartTerrainData;
    terrain.materialTemplate = PartTerrainSD ? PartTerrainSD->materialTemplate : nullptr;
    terrain.treeBillboardDistance = 0;
    terrain.treeDistance = QualitySet::TreeDistance();
    terrain.treeMaximumFullLODCount = 500;
    terrain.basemapDistance = 12000;
    // Terrain heights are fractions of VerticalSize but the collider takes metres, so they are
    // scaled into a separate array: 0.1 becomes a tenth of VerticalSize.
    std::vector<float> metres(Data.size());
    for (size_t i = 0; i < Data.size(); ++i) metres[i] = Data[i] * VerticalSize;
    // A row of N samples encloses N - 1 cells; dividing by N would make the collider smaller than
    // the visible ground.
    const float cell = size / (HeightResolution - 1);
    go.AddComponent<engine::HeightfieldCollider>().SetHeights(HeightResolution, HeightResolution, std::move(metres),
                                                              engine::Vec2(cell, cell));
    PartGOHD.Reset(&go);
    partTerrainHD_.Reset(&terrain);
    loaded = true;
}

void TW_TerrainPart::LoadTerrainStep2(int, int) {
    // Data is still empty if step 1 has never got past its check for the two managers, and the
    // tile is then left as it is.
    if (Data.empty()) return;
    const float size = TileSize();
    if (IsHD && PartTerrainData) {
        BuildHDTerrain(size);
        return;
    }
    if (!PartTerrainDataSD) return;
    PartTerrainDataSD->SetSize(Vec3(size, VerticalSize, size));
    PartTerrainDataSD->SetHeights(Data);
    // HasWater comes from step 1. The list chosen here also fixes the number of layers, from which
    // step 3 decides how to lay out its weights.
    PartTerrainDataSD->SetTerrainLayers(HasWater ? splatsw : splats);
    if (PartGOSD)
        if (auto* collider = PartGOSD->GetComponent<engine::HeightfieldCollider>()) {
            std::vector<float> metres(Data.size());
            for (size_t i = 0; i < Data.size(); ++i) metres[i] = Data[i] * VerticalSize;
            const float cell = size / (HeightResolution - 1);
            collider->SetHeights(HeightResolution, HeightResolution, std::move(metres), engine::Vec2(cell, cell));
        }
    // Shown only now, when heights, layers and collider belong to the new place; loadTerrain hid
    // the object at its start.
    if (PartGOSD) {
        PartGOSD->SetActive(true);
        PartGOSD->transform().SetLocalPosition(Vec3(0));
    }
    loaded = true;
}

// The name is built from the tile's absolute map pixel: a quadrant start of 256, offsetx = 1 and
// PxStartX = 32 give 304 for x. The invariant culture keeps the digits the same under every
// language setting, as the lookup needs an exact match.
std::string TW_TerrainPart::terrainName(int offsetx, int offsety, int splatNumber) const {
    TW_WorldManager* wm = TW_WorldManager::instance();
    TW_TerrainManager* tm = TerrainManager.get();
    const int sx = (wm ? wm->PxAbsQuadroStartX : 0) + 16 * offsetx + (tm ? tm->PxStartX : 0);
    const int sy = (wm ? wm->PxAbsQuadroStartY : 0) + 16 * offsety + (tm ? tm->PxStartY : 0);
    return engine::Format(engine::Culture::Invariant(), "terraindata_{0}_{1}_sp{2}", sx, sy, splatNumber);
}

void TW_TerrainPart::LoadTerrainStep3(int offsetx, int offsety) {
    if (IsHD && PartTerrainData) return;  // the scene's own data keeps its mix
    engine::TerrainData* td = PartTerrainDataSD.get();
    if (!td || ColorData.empty()) return;
    constexpr int m = MixResolution;
    // The count is read from the terrain and not from the lists, so the weights always fit what is
    // installed. No layers means there is nothing to mix.
    const int layers = td->alphamapLayers();
    if (layers == 0) return;
    const bool five = layers >= 5;
    // Weights are stored cell by cell in rows, with all layers of one cell side by side: layer l
    // of cell (r, c) is at (r * m + c) * layers + l.
    std::vector<float> mix(static_cast<size_t>(m) * m * layers, 0.0f);

    const std::string n1 = terrainName(offsetx, offsety, 1), n2 = terrainName(offsetx, offsety, 2);
    std::optional<engine::Image> p, q;
    // Two images are needed because the weights can fill five channels, more than one image holds.
    // If either is missing, the mix is computed from the map.
    if (BundleCache::LoadFromResourcesOrBundle("tworld/heights_hd", n1, kBundle) &&
        BundleCache::LoadFromResourcesOrBundle("tworld/heights_hd", n2, kBundle)) {
        p = BundleCache::LoadImage("tworld/heights_hd", n1, kBundle);
        q = BundleCache::LoadImage("tworld/heights_hd", n2, kBundle);
    }
    const bool custom = p && q;
    if (custom) {
        HasWater = true;
        Log::Info("Custom Splat:" + n1);
    }
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            float* cell = &mix[(static_cast<size_t>(r) * m + c) * layers];
            std::array<float, 5> w;
            if (custom) {
                // The hand-made images are indexed (x = row, y = column).
                const Color a = p->GetPixel(r, c), b = q->GetPixel(r, c);
                // With four layers, the base and forest weights are added together in slot 0 and
                // water moves to slot 1. The sum can exceed 1 and is clamped when it is stored.
                w = five ? std::array<float, 5>{a.r, a.g, a.b, a.a, b.r}
                         : std::array<float, 5>{a.r + a.g, b.r, a.b, a.a, 0};
            } else {
                // Height and slope are read at the middle of the mix cell, from the terrain that
                // step 2 has just filled. Subtracting SeaLevel gives MixWeights a height above the
                // sea, which its 1000 and 2000 m steps expect.
                const float u = (c + 0.5f) / m, v = (r + 0.5f) / m;
                const float h = td->GetInterpolatedHeight(u, v) - SeaLevel;
                // The row stride is that of the height samples, not of the mix, because ColorData
                // was filled at that resolution. The mix must not have more cells per side than
                // there are samples.
                const Color s = ColorData[r * HeightResolution + c];
                w = MixWeights(h, s.g, s.b, td->GetSteepness(u, v), HasWater, five);
            }
            for (int l = 0; l < layers && l < 5; ++l) cell[l] = engine::Clamp01(w[l]);
        }
    td->SetAlphamaps(mix);
}

// Halving the spacing above level 1 roughly doubles the number of halos on a runway.
float TW_TerrainPart::HaloSpacing() { return QualitySet::GlobalLevel() <= 1 ? 80.0f : 40.0f; }

// Only direct children named "over_runway" that carry a box collider count as runways; the box
// gives their width and length.
void TW_TerrainPart::PlaceRunwayHalos(SceneObject& container) {
    const float spacing = HaloSpacing();
    for (auto& runway : container.children()) {
        if (runway->name() != "over_runway") continue;
        auto* box = runway->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        // The width is cut to whole units to form the template name, so 45.7 looks for
        // HaloRunway_45.
        const int width = static_cast<int>(box->size().x);
        const float length = box->size().z;
        const std::string name = "HaloRunway_" + std::to_string(width);
        if (!BundleCache::FindTemplate("tworld/pieces", name, kBundle)) {
            Log::Warning("no template tworld/pieces/" + name + ": runway without halos");
            continue;
        }
        engine::Transform* parent = &runway->transform();
        // Halos come in pairs on either side of the middle, from one spacing inside each end
        // inwards. Stopping at half a spacing keeps the two innermost at least one spacing apart.
        for (float d = length / 1.01f / 2 - spacing; d >= spacing / 2; d -= spacing)
            for (const float z : {d, -d}) {
                SceneObject* halo = BundleCache::Instantiate("tworld/pieces", name, kBundle, Vec3(0), engine::kIdentity, parent);
                if (!halo) continue;
                halo->transform().SetLocalPosition(Vec3(0, 0, z));
                halo->transform().SetLocalRotation(engine::kIdentity);
            }
    }
}

// Places the buildings and airports whose coordinates fall within this tile. The tile must already
// be at its new position, because every element is placed relative to it.
void TW_TerrainPart::RefreshTerrainElements(int offsetx, int offsety) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    TW_TerrainManager* tm = TerrainManager.get();
    if (!wm || !tm || !Elements) return;
    const float sx = static_cast<float>(wm->PxAbsQuadroStartX + 16 * offsetx + tm->PxStartX);
    const float sy = static_cast<float>(wm->PxAbsQuadroStartY + 16 * offsety + tm->PxStartY);
    const TW_Coordinate a(CalculateLongitudeFromPixel(sx), CalculateLatitudeFromPixel(sy));
    const TW_Coordinate b(CalculateLongitudeFromPixel(sx + 16), CalculateLatitudeFromPixel(sy + 16));
    const TW_Rect area = TW_Coordinate::GetArea(a, b);
    // The centre of the tile is the reference point for place, which keeps the distances it
    // converts short.
    const float lonC = CalculateLongitudeFromPixel(sx + 8), latC = CalculateLatitudeFromPixel(sy + 8);
    const float size = TileSize();
    const Vec3 tile = transform().position();
    // Converts degrees from the tile's centre to metres, using the length of a degree at the
    // element's own latitude: at 60° a degree of longitude is about 55566 m. Half the side is
    // added because the tile's position is its corner.
    auto place = [&](float lat, float lon) {
        const float r = lat * TW_WorldGrid::DegToRad;
        return Vec3(std::cos(r) * 111132.95f * (lon - lonC) + tile.x + size / 2, -1128.0f,
                    (111132.95f - 559.822f * std::cos(2 * r) + 1.175f * std::cos(4 * r)) * (lat - latC) + tile.z + size / 2);
    };
    for (auto& bd : wm->Buildings) {
        if (!bd || !area.Contains(bd->Longitude, bd->Latitude)) continue;
        if (!engine::Templates::Has(bd->ResourceName)) {
            Log::Info("no template " + bd->ResourceName + ": building skipped");
            continue;
        }
        SceneObject* o = engine::Runtime::Current().Instantiate(bd->ResourceName, place(bd->Latitude, bd->Longitude),
                                                                engine::kIdentity, &Elements->transform());
        // Entered in the world manager's list; DestroyTerrainElements takes it out again when the
        // tile is unloaded.
        if (o) wm->InstantiatedElements.emplace_back(o);
    }
    for (auto& ap : wm->Airports) {
        if (!ap || !area.Contains(ap->Longitude, ap->Latitude)) continue;
        // The result is null for an airport without a template or without a container child, and
        // no additional objects are then loaded for it.
        SceneObject* container = PlaceAirport(ap->Ident, place(ap->Latitude, ap->Longitude), Elements->transform());
        if (container) TW_Main::LoadAdditionalObjecs(ap->Ident, container->transform());
    }
}

SceneObject* TW_TerrainPart::PlaceAirport(const std::string& ident, const Vec3& position, engine::Transform& parent) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!BundleCache::FindTemplate("tworld/airports", ident, kBundle)) return nullptr;  // most airports have none
    Log::Info("Loading airport:" + ident);
    SceneObject* o = BundleCache::Instantiate("tworld/airports", ident, kBundle, position, engine::kIdentity, &parent);
    if (!o) return nullptr;
    o->SetName("Airport");
    // Listed before the check for children, so that an airport without a container is still known
    // to the world manager.
    if (wm) wm->InstantiatedElements.emplace_back(o);
    if (o->children().empty()) return nullptr;
    SceneObject* container = o->children().front().get();
    container->SetName(ident);
    // The airport's named target for navigation and markers: named before it registers.
    container->SetActive(false);
    auto& tag = container->AddComponent<TargetTag>();
    tag.Name = ident;
    tag.IsWaypoint = true;
    container->SetActive(true);
    // Each child of "Pieces" is a placeholder: its name selects the template, and the piece is
    // created at its position and rotation and attached below it.
    if (SceneObject* pieces = container->FindInDescendants("Pieces", false))
        for (auto& child : pieces->children())
            BundleCache::Instantiate("tworld/pieces", child->name(), kBundle, child->transform().position(),
                                     child->transform().rotation(), &child->transform());
    PlaceRunwayHalos(*container);
    // Settled on the ground now, not at its first frame: whoever places a vehicle on the runway
    // right after the load finds the runway where it will stay.
    if (auto* ground = container->GetComponent<TW_AirportGround>()) ground->SetDown();
    // At level 1 and below the buildings are removed again after the airport has been created; the
    // runways, pieces and target stay.
    if (QualitySet::GlobalLevel() <= 1)
        if (SceneObject* buildings = container->FindInDescendants("Buildings", true))
            engine::Runtime::Current().Destroy(buildings);
    return container;
}
