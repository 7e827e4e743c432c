// The standard streamed terrain grid: staged loading, scrolling and coordinates.
#include "world/TW_TerrainManager.h"

#include <cmath>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "frontend/IUpdateProgress.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"
#include "world/TW_SkyDome.h"

using engine::Log;
using engine::Vec3;

// Streams a 3 by 3 grid of terrain tiles around the vehicle and converts between scene positions
// and coordinates. LoadWorld chooses the window of the height buffer and resets the stage counter;
// Update then runs one stage per frame, nine for the tiles and one to finish. Afterwards
// FixedUpdate tracks the vehicle and, once it leaves the centre tile, scrolls the grid or reloads
// the world. isLoading holds back further scrolls until setNeighbors has linked the tiles. In
// terrainPart columns run west to east and rows north to south, while the tiles' load calls count
// rows from the south.
TW_TerrainManager::TW_TerrainManager() {
    AnswerMessage("setNeighbors", [this] { setNeighbors(); });
}

float TW_TerrainManager::CalculatePixelFromLatitude(float latitude) { return TW_WorldGrid::PixelFromLatitude(latitude); }
float TW_TerrainManager::CalculatePixelFromLongitude(float longitude) { return TW_WorldGrid::PixelFromLongitude(longitude); }
float TW_TerrainManager::CalculateLatitudeFromPixel(float py) { return TW_WorldGrid::LatitudeFromPixel(py); }
float TW_TerrainManager::CalculateLongitudeFromPixel(float px) { return TW_WorldGrid::LongitudeFromPixel(px, true); }

engine::Image TW_TerrainManager::MakeHeightNoise() {
    engine::Image img(65, 65, engine::Colors::white);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 65; ++x) {
            // The weights add up to 1, so the alpha written below stays within 0 to 0.02.
            const float n = 0.6f * engine::PerlinNoise(x * 0.11f + 3.7f, y * 0.11f + 1.3f) +
                            0.4f * engine::PerlinNoise(x * 0.37f + 11.1f, y * 0.37f + 7.9f);
            img.SetPixel(x, y, engine::Color(1, 1, 1, engine::Clamp01(n) * 0.02f));
        }
    return img;
}

void TW_TerrainManager::MatchNoiseEdges(std::vector<float>& noise) {
    // The loop writes up to index 64 * 65 + 64 = 4224, so a shorter buffer is left untouched.
    if (noise.size() < 65 * 65) return;
    // Every tile adds the same pattern, so a tile's east edge meets its neighbour's west edge only
    // when the pattern's last column repeats its first (and the same north to south); otherwise
    // the seam opens into a crack that shows the sky.
    for (int i = 0; i < 65; ++i) {
        // Column before row matters at the corners: after the last pass all four hold noise[0].
        noise[i * 65 + 64] = noise[i * 65];
        noise[64 * 65 + i] = noise[i];
    }
}

TW_TerrainManager& TW_TerrainManager::Create(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.CreateChild("TerrainManager");
    // Sea level (1130 m of terrain height) at scene height 0.
    root.transform().SetLocalPosition(Vec3(0, -TW_TerrainPart::SeaLevel, 0));
    auto& manager = root.AddComponent<TW_TerrainManager>();
    for (int i = 0; i < 9; ++i) {
        engine::SceneObject& tile = root.CreateChild("Terrain" + std::to_string(i + 1));
        // The tiles are attached after the manager component exists, so linking them is left to
        // Initialize instead of Awake.
        manager.Terrains[i].Reset(&tile.AddComponent<TW_TerrainPart>());
    }
    return manager;
}

void TW_TerrainManager::Awake() {
    if (!heightNoise) heightNoise = MakeHeightNoise();
}

void TW_TerrainManager::Initialize() {
    // Runs once: scrolling rearranges terrainPart, and filling it again would undo that order.
    if (initialized) return;
    if (!heightNoise) heightNoise = MakeHeightNoise();
    Noise.assign(65 * 65, 0.0f);
    for (int row = 0; row < 65; ++row)
        for (int col = 0; col < 65; ++col) Noise[row * 65 + col] = 2.0f * heightNoise->GetPixel(col, row).a;
    MatchNoiseEdges(Noise);
    for (int i = 0; i < 9; ++i) {
        // Tiles are numbered row by row from the north-west: i = 5 becomes column 2, row 1.
        terrainPart[i % 3][i / 3] = Terrains[i];
        if (TW_TerrainPart* t = Terrains[i].get()) t->Init(this);
    }
    initialized = true;
}

IUpdateProgress* TW_TerrainManager::progressReceiver() const {
    // A page that went away is no receiver any more. Whether the receiver was a component is
    // settled while it is alive: its memory may be gone by now.
    if (updateProgressIsComponent_ && !updateProgressOwner_) return nullptr;
    return updateProgress_;
}

void TW_TerrainManager::LoadWorld(IUpdateProgress* receiver) {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    SetEnabled(true);
    // A call still pending from a scroll would clear isLoading in the middle of the load, and
    // Update would stop running stages.
    CancelInvoke("setNeighbors");
    index = 0;
    Loaded = false;
    isLoading = true;
    updateProgress_ = receiver;
    // A receiver that is not a component leaves this reference null and the flag false. It is then
    // called without any check, so it must outlive the load.
    updateProgressOwner_.Reset(dynamic_cast<engine::Component*>(receiver));
    updateProgressIsComponent_ = updateProgressOwner_.get() != nullptr;
    Initialize();
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!wm) {
        Log::Error("standard terrain: no world manager");
        isLoading = false;
        return;
    }
    // Tiles are square. Without a current world part the side is 39103 at the equator, shrunk by
    // the cosine of the latitude: about 19552 at 60 degrees.
    LongitudeWidth = LatitudeHeight = wm->CurrentWorldPart ? wm->CurrentWorldPart->LatitudeHeight
                                                           : std::cos(wm->CurrentLatitude * TW_WorldGrid::DegToRad) * 39103.0f;
    const float px = CalculatePixelFromLongitude(wm->CurrentLongitude), py = CalculatePixelFromLatitude(wm->CurrentLatitude);
    // Snaps to 16 pixels, one tile, and leaves a tile on either side. A vehicle 250 pixels into
    // the buffer gives floor(234 / 16) * 16 = 224: the grid spans 224 to 272 and the centre tile,
    // 240 to 256, holds the vehicle.
    PxStartX = static_cast<int>(std::floor((px - wm->PxAbsQuadroStartX - 16) / 16)) * 16;
    PxStartY = static_cast<int>(std::floor((py - wm->PxAbsQuadroStartY - 16) / 16)) * 16;
}

// The south-west corner of a cell. Cell (1, 1) starts half a side west and south of the origin, so
// the centre tile surrounds it; row 0 is the northern one.
Vec3 TW_TerrainManager::CellPosition(int c, int r) const {
    return Vec3(LongitudeWidth * (c - 1.5f), 0, LatitudeHeight * (0.5f - r));
}

void TW_TerrainManager::RunStage(int stage) {
    if (stage == 0)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (TW_TerrainPart* t = terrainPart[c][r].get()) t->transform().SetLocalPosition(CellPosition(c, r));
    if (stage <= 8) {
        if (TW_TerrainPart* t = Terrains[stage].get()) t->InitTerrain();
        const int c = stage % 3, r = stage / 3;
        // 2 - r turns the north-first row into one counted from the south, the direction in which
        // buffer pixels grow.
        if (TW_TerrainPart* t = terrainPart[c][r].get()) t->LoadTerrain(c, 2 - r);
        return;
    }
    // Stage 9: every tile has had its load call, so the grid is linked and marked as loaded before
    // the world, the sky and the receiver are told.
    setNeighbors();
    Loaded = true;
    isLoading = false;
    if (TW_WorldManager* wm = TW_WorldManager::instance()) wm->Repos();
    // New ground under the sky: its reflection is drawn again.
    if (TW_SkyDome* dome = TW_SkyDome::instance.get()) dome->refreshSkyboxCube();
    if (IUpdateProgress* p = progressReceiver()) p->Completed();
}

void TW_TerrainManager::Update() {
    if (!isLoading || Loaded || index > 9) return;
    const int stage = index;
    RunStage(stage);
    // After the last stage this reports 1.0 once Completed has already been called, so a receiver
    // must accept it in that order. The receiver is looked up again because Completed may have
    // removed the page.
    if (IUpdateProgress* p = progressReceiver()) p->UpdateProgress(stage / 9.0f);
    ++index;
}

void TW_TerrainManager::FixedUpdate() {
    if (Master::Replay() || !Loaded) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    engine::SceneObject* vehicle = wm ? wm->ActiveVehicle() : nullptr;
    if (!vehicle) return;
    const Vec3 p = vehicle->transform().position();
    const float size = LatitudeHeight;
    // Start + 16 is the west edge of the centre tile and a tile is 16 pixels wide, so a vehicle at
    // x = 0 is at start + 24, the tile's middle.
    CurrentLongitude = CalculateLongitudeFromPixel(wm->PxAbsQuadroStartX + PxStartX + 16 + (p.x + size / 2) / (size / 16));
    CurrentLatitude = CalculateLatitudeFromPixel(wm->PxAbsQuadroStartY + PxStartY + 16 + (p.z + size / 2) / (size / 16));
    wm->CurrentLatitude = CurrentLatitude;
    wm->CurrentLongitude = CurrentLongitude;
    // The coordinates above stay current during a scroll; only the next scroll has to wait.
    if (isLoading) return;
    // The margin keeps a vehicle flying along an edge from scrolling to and fro. One direction is
    // handled at a time, so a diagonal crossing scrolls north or south first.
    if (p.z > size / 2 + ScrollMargin) upMercator();
    else if (p.z < -size / 2 - ScrollMargin) downMercator();
    else if (p.x > size / 2 + ScrollMargin) rightMercator();
    else if (p.x < -size / 2 - ScrollMargin) leftMercator();
}

// Scrolls while the grid stays inside the height buffer (start 4..456); at the bound the world
// is reloaded around the vehicle instead.
void TW_TerrainManager::ScrollOrReload(bool inside, int& start, int step, void (TW_TerrainManager::*scroll)()) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!inside) {
        if (wm) wm->LoadWorld(CurrentLatitude, CurrentLongitude);
        return;
    }
    // Blocks further scrolls until setNeighbors runs. Loaded stays true, so Update does not
    // mistake this for a staged load.
    isLoading = true;
    start += step;
    // Comes before the scroll, which places the tiles by LongitudeWidth and LatitudeHeight.
    if (wm) wm->RefreshTerrainsSizeAndTextureSet();
    (this->*scroll)();
}

// With starts in steps of 16, 432 still scrolls to 448, and the next crossing at 448 reloads.
// Downwards, 32 scrolls to 16 and 16 reloads.
void TW_TerrainManager::upMercator() { ScrollOrReload(PxStartY <= 440, PxStartY, 16, &TW_TerrainManager::up); }
void TW_TerrainManager::downMercator() { ScrollOrReload(PxStartY >= 20, PxStartY, -16, &TW_TerrainManager::down); }
void TW_TerrainManager::rightMercator() { ScrollOrReload(PxStartX <= 440, PxStartX, 16, &TW_TerrainManager::right); }
void TW_TerrainManager::leftMercator() { ScrollOrReload(PxStartX >= 20, PxStartX, -16, &TW_TerrainManager::left); }

void TW_TerrainManager::up() { Scroll(0, -1, "UP"); }
void TW_TerrainManager::down() { Scroll(0, 1, "DOWN"); }
void TW_TerrainManager::left() { Scroll(-1, 0, "LEFT"); }
void TW_TerrainManager::right() { Scroll(1, 0, "RIGHT"); }

void TW_TerrainManager::Scroll(int dc, int dr, const char* name) {
    Log::Info(name);
    // The row or column left behind comes round to the far side; every tile takes its new cell's place.
    engine::Ref<TW_TerrainPart> old[3][3];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) old[c][r] = terrainPart[c][r];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            // Going up (dr = -1), row 1 takes the tile of row 0, and row 0 takes the one from row
            // 2. Adding 3 keeps the index from going negative before the remainder.
            terrainPart[c][r] = old[(c + dc + 3) % 3][(r + dr + 3) % 3];
            if (TW_TerrainPart* t = terrainPart[c][r].get()) t->transform().SetLocalPosition(CellPosition(c, r));
        }
    // The three new tiles, one second apart, in the order of the far edge.
    int cells[3][2];
    if (dr < 0) for (int i = 0; i < 3; ++i) cells[i][0] = i, cells[i][1] = 0;
    if (dr > 0) for (int i = 0; i < 3; ++i) cells[i][0] = i, cells[i][1] = 2;
    // Columns are filled from the south: rows 2, 1, 0.
    if (dc < 0) for (int i = 0; i < 3; ++i) cells[i][0] = 0, cells[i][1] = 2 - i;
    if (dc > 0) for (int i = 0; i < 3; ++i) cells[i][0] = 2, cells[i][1] = 2 - i;
    for (int i = 0; i < 3; ++i) {
        const int c = cells[i][0], r = cells[i][1];
        if (TW_TerrainPart* t = terrainPart[c][r].get()) t->StartCoroutine(t->loadTerrain(c, 2 - r, static_cast<float>(i)));
    }
    if (TW_WorldManager* wm = TW_WorldManager::instance())
        wm->MoveWorldAirsDelta(engine::Vec2(-dc * LongitudeWidth, dr * LatitudeHeight));
    // The sky's animation offset follows the camera rig here once the sky exists.
    Invoke("setNeighbors", 3.0f);
}

void TW_TerrainManager::setNeighbors() {
    // Null beyond the grid or for a missing tile, so the tile in cell (0, 0) has no neighbour to
    // the west or north.
    auto at = [this](int c, int r) -> engine::Terrain* {
        if (c < 0 || c > 2 || r < 0 || r > 2) return nullptr;
        TW_TerrainPart* t = terrainPart[c][r].get();
        return t ? t->PartTerrain() : nullptr;
    };
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (engine::Terrain* t = at(c, r)) t->SetNeighbors(at(c - 1, r), at(c, r - 1), at(c + 1, r), at(c, r + 1));
    isLoading = false;
}

void TW_TerrainManager::Unload() {
    for (auto& t : Terrains)
        if (t) t->Unload();
    // Engine assets are reference-counted: nothing more to release when memory is short.
}

// Loads all nine tiles in one call, without stages or progress reports. The tile size is not
// computed here, so LongitudeWidth and LatitudeHeight must already be set.
void TW_TerrainManager::LoadWorld(int pxstartx, int pxstarty) {
    Initialize();
    PxStartX = pxstartx;
    PxStartY = pxstarty;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (TW_TerrainPart* t = terrainPart[c][r].get()) {
                t->transform().SetLocalPosition(CellPosition(c, r));
                t->InitTerrain();
                t->LoadTerrain(c, 2 - r);
            }
    Invoke("setNeighbors", 0.0f);
}

Vec3 TW_TerrainManager::WorldPositionFromCoords(float Latitude, float Longitude) const {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!wm) return Vec3(0);
    // The reference is the middle of the centre tile, which lies at the scene origin: a start of
    // 224 gives pixel 248.
    const float lon0 = CalculateLongitudeFromPixel(static_cast<float>(wm->PxAbsQuadroStartX + PxStartX + 24));
    const float lat0 = CalculateLatitudeFromPixel(static_cast<float>(wm->PxAbsQuadroStartY + PxStartY + 24));
    const float r = lat0 * TW_WorldGrid::DegToRad;
    // The width ratio stands for the cosine of the latitude: at 60 degrees it is about 0.5, or
    // some 55566 m per degree of longitude.
    const float x = (Longitude - lon0) * (LongitudeWidth / 39103.0f) * 111132.95f;
    // Metres per degree of latitude grow towards the poles, from about 110574 at the equator to
    // 111132 at 45 degrees.
    const float z = (Latitude - lat0) * (111132.95f - 559.822f * std::cos(2 * r) + 1.175f * std::cos(4 * r));
    return Vec3(x, 0, z);
}

Vec3 TW_TerrainManager::WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const {
    Vec3 p = WorldPositionFromCoords(Latitude, Longitude);
    // Altitude serves directly as scene height because Create lowers the terrain until sea level
    // is at 0.
    p.y = Altitude;
    return p;
}

std::optional<float> TW_TerrainManager::TerrainHeight(float x, float z) const {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            TW_TerrainPart* t = terrainPart[c][r].get();
            // Tiles not yet loaded are passed over, so a point above them yields no height rather
            // than a wrong one.
            if (!t || !t->loaded || !t->PartTerrain()) continue;
            const Vec3 o = t->PartTerrain()->transform().position();
            // Both edges count as inside; a point on a shared edge is answered by the first loaded
            // tile in loop order.
            if (x < o.x || z < o.z || x > o.x + LongitudeWidth || z > o.z + LatitudeHeight) continue;
            // The sample is relative to the tile's origin: 1230 on a tile at -1130 gives a height
            // of 100.
            return o.y + t->PartTerrain()->SampleHeight(Vec3(x, 0, z));
        }
    return std::nullopt;
}
