// The polar terrain grid: staged loading, pole tracking, one-tile shifts and the hand-over.
#include "world/TW_TerrainManagerPolar.h"

#include <cmath>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/IUpdateProgress.h"
#include "world/BundleCache.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_TerrainPartPolar.h"
#include "world/TW_WorldManager.h"
#include "world/TW_SkyDome.h"

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {
constexpr float kRad2Deg = 57.29578f;
}

TW_TerrainManagerPolar::TW_TerrainManagerPolar() {
    // Lets the delayed Invoke in Shift reach setNeighbors by name. The string has to stay the same
    // here, in Shift and in the CancelInvoke of LoadWorld.
    AnswerMessage("setNeighbors", [this] { setNeighbors(); });
}

engine::Image TW_TerrainManagerPolar::MakeHeightNoise() {
    engine::Image img(65, 65, engine::Colors::white);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 65; ++x) {
            // A broad layer with 70 % of the weight and a fine one with 30 %. The offsets make the
            // two layers sample different places of the noise field, and the weights add up to 1.
            const float n = 0.7f * engine::PerlinNoise(x * 0.07f + 5.3f, y * 0.07f + 2.1f) +
                            0.3f * engine::PerlinNoise(x * 0.29f + 13.7f, y * 0.29f + 4.4f);
            // Only the alpha is read later. It stays within 0 to 0.06, and Initialize doubles it:
            // n = 0.5 is stored as 0.03 and becomes 0.06 in Noise.
            img.SetPixel(x, y, engine::Color(1, 1, 1, engine::Clamp01(n) * 0.06f));
        }
    return img;
}

TW_TerrainManagerPolar& TW_TerrainManagerPolar::Create(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("TerrainManagerPolar");
    // Sea level at scene height 0, as under the standard terrain.
    root.transform().SetLocalPosition(Vec3(0, -TW_TerrainPart::SeaLevel, 0));
    auto& manager = root.AddComponent<TW_TerrainManagerPolar>();
    for (int i = 0; i < 9; ++i) {
        SceneObject& tile = root.CreateChild("Terrain" + std::to_string(i + 1));
        manager.Terrains[i].Reset(&tile.AddComponent<TW_TerrainPartPolar>());
    }
    return manager;
}

void TW_TerrainManagerPolar::Awake() {}

// Runs once; both LoadWorld overloads call it first. Later loads keep the tile order that the
// shifts have left in terrainPart.
void TW_TerrainManagerPolar::Initialize() {
    if (initialized) return;
    // An image set beforehand takes precedence over the bundle's.
    if (!heightNoise) heightNoise = BundleCache::LoadImage("tworld/textures", "polar_noise", "scene6resources");
    // The loop below reads pixels 0 to 64 both ways, so a smaller image cannot be used. Of a
    // larger one only that 65 x 65 corner counts.
    if (!heightNoise || heightNoise->width() < 65 || heightNoise->height() < 65) {
        Log::Warning("no 65 x 65 polar noise image: the ice relief is made here");
        heightNoise = MakeHeightNoise();
    }
    Noise.assign(65 * 65, 0.0f);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 65; ++x) Noise[y * 65 + x] = 2.0f * heightNoise->GetPixel(x, y).a;
    TW_TerrainManager::MatchNoiseEdges(Noise);
    // Noise is complete before a tile gets to know the manager. Tiles fill the grid row by row
    // from the north-west: Terrain1 goes to [0][0] and Terrain6 (i = 5) to column 2, row 1.
    for (int i = 0; i < 9; ++i) {
        terrainPart[i % 3][i / 3] = Terrains[i];
        if (TW_TerrainPartPolar* t = Terrains[i].get()) t->Init(this);
    }
    initialized = true;
}

IUpdateProgress* TW_TerrainManagerPolar::progressReceiver() const {
    // A page that went away is no receiver any more.
    if (updateProgressIsComponent_ && !updateProgressOwner_) return nullptr;
    return updateProgress_;
}

void TW_TerrainManagerPolar::LoadWorld(IUpdateProgress* receiver) {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    SetEnabled(true);
    // A shift may have left a delayed setNeighbors pending. It would clear isLoading in the middle
    // of this load, and Update would then stop before the last step.
    CancelInvoke("setNeighbors");
    index = 0;
    Loaded = false;
    isLoading = true;
    updateProgress_ = receiver;
    updateProgressOwner_.Reset(dynamic_cast<engine::Component*>(receiver));
    updateProgressIsComponent_ = updateProgressOwner_.get() != nullptr;
    TW_WorldManager* wm = TW_WorldManager::instance();
    const float lat = wm ? wm->CurrentLatitude : 90;
    // The vehicle's place is the origin and the pole lies straight north or south of it. At
    // latitude 89 the pole is one degree ahead on +z, at -89 one degree behind on -z. Latitude 0
    // counts as south.
    poloPosition = Vec3(0, 0, ((lat > 0 ? 90.0f : -90.0f) - lat) * MetresPerDegree);
    // The scene is north-up at the vehicle when the load starts.
    if (wm) wm->PoleHeading = 0;
    Initialize();
    LongitudeWidth = LatitudeHeight = wm && wm->LatitudeHeight() > 0 ? wm->LatitudeHeight() : TileSize;
    // Counts the tiles shifted since this load, which starts with the grid centred on the origin.
    pxoffsetx = pxoffsety = 0;
}

// Gives the cell's south-west corner. The centre cell [1][1] starts at minus half a tile both
// ways, so it spans half a tile around the origin; the edge tests in FixedUpdate rely on that.
Vec3 TW_TerrainManagerPolar::CellPosition(int c, int r) const {
    return Vec3(LongitudeWidth * (c - 1.5f), 0, LatitudeHeight * (0.5f - r));
}

// Step 0 also places all nine tiles, steps 0 to 8 load one tile each, and step 9 links them and
// finishes.
void TW_TerrainManagerPolar::RunStep(int step) {
    if (step == 0)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (TW_TerrainPartPolar* t = terrainPart[c][r].get()) t->transform().SetLocalPosition(CellPosition(c, r));
    if (step <= 8) {
        // On the first load this is the same tile as the cell below. After shifts the two can
        // differ, but over the nine steps each tile still gets both calls.
        if (TW_TerrainPartPolar* t = Terrains[step].get()) t->InitTerrain();
        const int c = step % 3, r = step / 3;
        // LoadTerrain takes the row counted from the south, while the grid counts from the north:
        // row 0 is passed as 2.
        if (TW_TerrainPartPolar* t = terrainPart[c][r].get()) t->LoadTerrain(c, 2 - r);
        return;
    }
    // Has to wait until all nine tiles are loaded, as it links each one to those around it.
    setNeighbors();
    Loaded = true;
    isLoading = false;
    if (TW_WorldManager* wm = TW_WorldManager::instance()) wm->Repos();
    // New ground under the sky: its reflection is drawn again.
    if (TW_SkyDome* dome = TW_SkyDome::instance.get()) dome->refreshSkyboxCube();
    if (IUpdateProgress* p = progressReceiver()) p->Completed();
}

void TW_TerrainManagerPolar::Update() {
    if (!isLoading || Loaded || index > 9) return;
    RunStep(index);
    ++index;
    // The last step leaves index at 10, so the value is capped at 1. The receiver is fetched
    // afresh because Completed may have made it go away.
    if (IUpdateProgress* p = progressReceiver()) p->UpdateProgress(std::min(index, 9) / 9.0f);
}

// Coordinates come from the vehicle's distance and bearing to the pole, not from its place in the
// grid, so they stay continuous across shifts. MapCenterLatitude has to hold the pole's latitude
// for this to work.
void TW_TerrainManagerPolar::FixedUpdate() {
    if (Master::Replay() || !Loaded) return;
    TW_WorldManager* wm = TW_WorldManager::instance();
    SceneObject* vehicle = wm ? wm->ActiveVehicle() : nullptr;
    if (!vehicle) return;
    const Vec3 p = vehicle->transform().position();
    const float d = engine::Distance(p, poloPosition) / MetresPerDegree;
    if (!std::isfinite(d)) {
        // Nothing sensible to report; the last coordinates stay and the log says why.
        Log::Error("polar terrain: the vehicle's position is not a number");
        return;
    }
    // Bearing from the vehicle to the pole in degrees: 0 when the pole lies along +z, 90 along +x.
    const float bearing = std::atan2(poloPosition.x - p.x, poloPosition.z - p.z) * kRad2Deg;
    const bool north = wm->MapCenterLatitude > 0;
    CurrentLatitude = north ? wm->MapCenterLatitude - d : wm->MapCenterLatitude + d;
    // PoleHeading is the scene direction of geographic north. The South Pole lies to the south, so
    // north is the opposite way: just after a southern load the bearing is 180 and the result 360,
    // the same as 0.
    wm->PoleHeading = north ? bearing : bearing + 180;
    // With a start longitude of 10 and a heading of 90 this is -80; Repeat makes it 280 and the
    // next line brings it back to -80.
    CurrentLongitude = engine::Repeat(polarStartLongitude - wm->PoleHeading, 360);
    if (CurrentLongitude > 180) CurrentLongitude -= 360;
    else if (CurrentLongitude < -180) CurrentLongitude += 360;
    wm->CurrentLatitude = CurrentLatitude;
    wm->CurrentLongitude = CurrentLongitude;
    // While a shift is still settling the coordinates go on being updated, but no further shift
    // may start.
    if (isLoading) return;
    // At most one shift a step. Past a corner the north or south shift goes first, and the other
    // follows once setNeighbors has cleared isLoading.
    if (p.z > LatitudeHeight / 2) upPolar();
    else if (p.z < -LatitudeHeight / 2) downPolar();
    else if (p.x > LongitudeWidth / 2) rightPolar();
    else if (p.x < -LongitudeWidth / 2) leftPolar();
}

// The limit is in degrees of latitude from the pole. Beyond it the world is reloaded instead of
// the grid being shifted.
void TW_TerrainManagerPolar::Edge(float limit, const Vec3& poleMove, void (TW_TerrainManagerPolar::*shift)()) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (wm && std::abs(wm->MapCenterLatitude - CurrentLatitude) > limit) {
        HandOver();
        return;
    }
    // Set before the shift so that FixedUpdate cannot start another one; setNeighbors clears it
    // about three seconds later.
    isLoading = true;
    // The pole moves against the direction of travel by the same amount that Shift passes to
    // MoveWorldAirsDelta. If the two differed, the distance to the pole, and with it the latitude,
    // would jump.
    poloPosition += poleMove;
    (this->*shift)();
}

void TW_TerrainManagerPolar::upPolar() { Edge(HandOverRows, Vec3(0, 0, -LatitudeHeight), &TW_TerrainManagerPolar::up); }
void TW_TerrainManagerPolar::downPolar() { Edge(HandOverRows, Vec3(0, 0, LatitudeHeight), &TW_TerrainManagerPolar::down); }
void TW_TerrainManagerPolar::rightPolar() { Edge(HandOverColumns, Vec3(-LongitudeWidth, 0, 0), &TW_TerrainManagerPolar::right); }
void TW_TerrainManagerPolar::leftPolar() { Edge(HandOverColumns, Vec3(LongitudeWidth, 0, 0), &TW_TerrainManagerPolar::left); }

void TW_TerrainManagerPolar::HandOver() {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!wm) return;
    // Scene north becomes geographic north again: the vehicle turns by -PoleHeading about the
    // vertical, and its rig, its velocity and the air objects turn with it about the vehicle, so
    // the view and the flight carry on unbroken until the reload puts it back at its coordinate.
    const engine::Quat turn = engine::Euler(0, -wm->PoleHeading, 0);
    if (SceneObject* v = wm->ActiveVehicle()) {
        const Vec3 pivot = v->transform().position();
        // Swings an object around the vehicle and turns it by the same angle. With PoleHeading 90,
        // north lies along +x, and an object 100 m that way ends up 100 m along +z.
        auto turnAbout = [&](SceneObject& o) {
            o.transform().SetPosition(pivot + turn * (o.transform().position() - pivot));
            o.transform().SetRotation(turn * o.transform().rotation());
        };
        // The vehicle is its own pivot, so only its rotation changes; the pivot was read
        // beforehand and stays valid for the others.
        v->transform().SetRotation(turn * v->transform().rotation());
        if (auto* body = v->GetComponent<engine::Rigidbody>()) body->SetVelocity(turn * body->velocity());
        if (SceneObject* rig = wm->ActiveCameraRig()) turnAbout(*rig);
        if (SceneObject* airs = wm->Airs.get())
            for (auto& child : airs->children()) turnAbout(*child);
    }
    // Uses the coordinates FixedUpdate worked out just before it called the edge method.
    wm->LoadWorld(CurrentLatitude, CurrentLongitude);
}

// North raises pxoffsety but is dr = -1, because row 0 is the northern row.
void TW_TerrainManagerPolar::up() { ++pxoffsety; Shift(0, -1, "UP"); }
void TW_TerrainManagerPolar::down() { --pxoffsety; Shift(0, 1, "DOWN"); }
void TW_TerrainManagerPolar::left() { --pxoffsetx; Shift(-1, 0, "LEFT"); }
void TW_TerrainManagerPolar::right() { ++pxoffsetx; Shift(1, 0, "RIGHT"); }

// Each caller moves along one axis only, with the other value 0; the choice of cells below depends
// on it.
void TW_TerrainManagerPolar::Shift(int dc, int dr, const char* name) {
    Log::Info(name);
    // Works from a copy, as filling the grid in place would overwrite tiles that are still to be
    // moved.
    engine::Ref<TW_TerrainPartPolar> old[3][3];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) old[c][r] = terrainPart[c][r];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            // Going north (dr = -1), new row 1 takes old row 0, new row 2 takes old row 1, and new
            // row 0 takes old row 2, the southern tiles being reused in front. Adding 3 keeps the
            // index from going negative.
            terrainPart[c][r] = old[(c + dc + 3) % 3][(r + dr + 3) % 3];
            if (TW_TerrainPartPolar* t = terrainPart[c][r].get()) t->transform().SetLocalPosition(CellPosition(c, r));
        }
    // The three recycled tiles, one second apart, along the new leading edge.
    int cells[3][2];
    for (int i = 0; i < 3; ++i) {
        if (dr < 0) cells[i][0] = i, cells[i][1] = 0;
        if (dr > 0) cells[i][0] = i, cells[i][1] = 2;
        if (dc < 0) cells[i][0] = 0, cells[i][1] = 2 - i;
        if (dc > 0) cells[i][0] = 2, cells[i][1] = 2 - i;
    }
    // The delays are 0, 1 and 2 seconds, which spreads the work. The setNeighbors call at 3
    // seconds therefore comes after the last of them has started.
    for (int i = 0; i < 3; ++i) {
        const int c = cells[i][0], r = cells[i][1];
        if (TW_TerrainPartPolar* t = terrainPart[c][r].get())
            t->StartCoroutine(t->LoadTerrain(c, 2 - r, static_cast<float>(i)));
    }
    // Everything goes back by one tile to match the new tile positions: a northward shift passes
    // (0, -LatitudeHeight), the second value being scene z.
    if (TW_WorldManager* wm = TW_WorldManager::instance())
        wm->MoveWorldAirsDelta(engine::Vec2(-dc * LongitudeWidth, dr * LatitudeHeight));
    // The sky's cloud offset follows the camera rig here once the sky exists.
    Invoke("setNeighbors", 3.0f);
}

void TW_TerrainManagerPolar::setNeighbors() {
    // Gives null outside the grid, so outer tiles have no neighbour on their open sides. The
    // neighbours below go in the order west, north, east, south.
    auto at = [this](int c, int r) -> engine::Terrain* {
        if (c < 0 || c > 2 || r < 0 || r > 2) return nullptr;
        TW_TerrainPartPolar* t = terrainPart[c][r].get();
        return t ? t->PartTerrain() : nullptr;
    };
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (engine::Terrain* t = at(c, r)) t->SetNeighbors(at(c - 1, r), at(c, r - 1), at(c + 1, r), at(c, r + 1));
    // Also ends the wait after a shift, so FixedUpdate may start the next one.
    isLoading = false;
}

// Loads everything within the call, without stages or progress reports. It does not set the tile
// widths, so CellPosition uses them as they stand.
void TW_TerrainManagerPolar::LoadWorld(int pxstartx, int pxstarty) {
    Initialize();
    PxStartX = pxstartx;
    PxStartY = pxstarty;
    loadTerrains();
}

// Places and initialises all tiles before the first one loads, and links them only when all have
// been loaded.
void TW_TerrainManagerPolar::loadTerrains() {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (TW_TerrainPartPolar* t = terrainPart[c][r].get()) {
                t->transform().SetLocalPosition(CellPosition(c, r));
                t->InitTerrain();
            }
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (TW_TerrainPartPolar* t = terrainPart[c][r].get()) t->LoadTerrain(c, 2 - r);
    setNeighbors();
}

Vec3 TW_TerrainManagerPolar::WorldPositionFromCoords(float Latitude, float) const {
    // Every coordinate lies on the ray from the pole through the vehicle, at its latitude's
    // distance from the pole: the longitude is not used.
    TW_WorldManager* wm = TW_WorldManager::instance();
    const float centre = wm ? wm->MapCenterLatitude : 90;
    const float heading = wm ? wm->PoleHeading : 0;
    // Signed: positive near the North Pole and negative near the South Pole, where -90 minus -89
    // is -1 degree. That sign puts southern points on the north side of their pole without a
    // separate case.
    const float r = (centre - Latitude) * MetresPerDegree;
    const float a = -heading * engine::kDeg2Rad;
    // With heading 0 a northern point lies straight south of the pole, at z = pole - r. With
    // heading 90 it lies at x = pole - r, so the pole is towards +x, which agrees with the bearing
    // in FixedUpdate.
    return Vec3(r * std::sin(a) + poloPosition.x, poloPosition.y, -r * std::cos(a) + poloPosition.z);
}

Vec3 TW_TerrainManagerPolar::WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const {
    Vec3 p = WorldPositionFromCoords(Latitude, Longitude);
    p.y = Altitude;
    return p;
}
