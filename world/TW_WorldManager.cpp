// The world manager: terrain mode choice, the quadro block and the floating origin.
#include "world/TW_WorldManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Physics.h"
#include "world/BundleCache.h"
#include "world/TTreeManager.h"
#include "world/TW_AirportTemplate.h"
#include "world/TW_BuildingTemplates.h"
#include "world/TW_TerrainManager.h"
#include "world/TW_TerrainManagerHD.h"
#include "world/TW_TerrainManagerPolar.h"
#include "world/TW_ZoneHDTemplates.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_TerrainModeManager.h"
#include "world/TW_WorldGrid.h"
#include "core/Level.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "frontend/IUpdateProgress.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "vehicles/Aircraft.h"

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Filled by the first Awake and emptied by that same object's OnDestroy, so instance() gives null
// before and after the world runs and callers have to check it.
engine::Ref<TW_WorldManager> g_instance;

}  // namespace

TW_WorldManager::TW_WorldManager() = default;

// Covers a manager destroyed without OnDestroy. OnDestroy clears owner_, so after a normal
// shutdown this does nothing and cannot drop a source that a later manager has installed.
TW_WorldManager::~TW_WorldManager() {
    if (owner_) TW_Coordinate::SetCurrentPositionSource(nullptr);
}

TW_WorldManager* TW_WorldManager::instance() { return g_instance.get(); }

// Leaves TerrainManagerStatic empty, so a world built here picks between standard, polar and
// high-detail until something sets a static manager.
TW_WorldManager& TW_WorldManager::CreateWorld(engine::Scene& scene) {
    SceneObject& root = scene.CreateObject("WorldManager");
    auto& wm = root.AddComponent<TW_WorldManager>();
    wm.Airs.Reset(&scene.CreateObject("Airs"));
    wm.TerrainManager.Reset(&TW_TerrainManager::Create(root));
    wm.TerrainManagerPolar.Reset(&TW_TerrainManagerPolar::Create(root));
    wm.TerrainManagerHD.Reset(&TW_TerrainManagerHD::Create(root));
    return wm;
}

void TW_WorldManager::RegisterTemplates() {
    TW_BuildingTemplates::RegisterStandard();
    TTreeManager::RegisterTemplates();
    // A flat, pale sheet of cloud 3 km across, drawn from both sides.
    engine::Templates::Register("tworld/scene/cloud", [](SceneObject& root) {
        // The mesh and the material are built when the first cloud is created and then shared by
        // every later one, so changing either at run time changes all clouds.
        static const auto mesh = engine::Primitives::Plane(3000, 2000, engine::Color(1, 1, 1, 0.55f));
        static const auto material = [] {
            auto m = std::make_shared<engine::Material>();
            m->name = "Cloud";
            m->shader = "Transparent/Diffuse";
            m->color = engine::Color(1, 1, 1, 0.55f);
            m->renderQueue = 3000;
            return m;
        }();
        root.AddComponent<engine::MeshFilter>().mesh = mesh;
        auto& r = root.AddComponent<engine::MeshRenderer>();
        r.SetSharedMaterial(material);
        r.castShadows = false;
    });
}

void TW_WorldManager::Awake() {
    if (g_instance) return;  // a second world manager leaves the first in charge
    g_instance.Reset(this);
    // Marks the one manager that may clear the instance and the position source; a second manager
    // returns above with this still false.
    owner_ = true;
    TW_Main::Init();
    TW_AirportTemplate::RegisterStandard();
    TW_ZoneHDTemplates::Register();
    InstantiatedElements.clear();
    // An image set by the scene wins over the bundle. Without any image each part keeps the
    // defaults named in the warning.
    if (!settings) {
        settings = BundleCache::LoadImage(TW_WorldPart::HeightsFolder, "settings", TW_WorldPart::Bundle);
        if (!settings) Log::Warning("no quadro settings image: texture set 1 and area \"Europe\" everywhere");
    }
    // Coordinates measure their distance from here while the world runs.
    TW_Coordinate::SetCurrentPositionSource([]() -> std::optional<engine::Vec2> {
        // Looks the manager up on each call instead of capturing this, so the callback holds no
        // pointer to a destroyed manager. The vector carries latitude in x and longitude in y, the
        // reverse of the quadro rectangles.
        if (TW_WorldManager* wm = instance()) return engine::Vec2(wm->CurrentLatitude, wm->CurrentLongitude);
        return std::nullopt;
    });
}

void TW_WorldManager::OnDestroy() {
    if (!owner_) return;
    if (g_instance.get() == this) g_instance.Reset();
    TW_Coordinate::SetCurrentPositionSource(nullptr);
    owner_ = false;
}

float TW_WorldManager::CalculatePixelFromLatitude(float latitude) { return TW_WorldGrid::PixelFromLatitude(latitude); }
float TW_WorldManager::CalculatePixelFromLongitude(float longitude) { return TW_WorldGrid::PixelFromLongitude(longitude); }
float TW_WorldManager::CalculateLatitudeFromPixel(float py) { return TW_WorldGrid::LatitudeFromPixel(py); }
// Wraps the result, unlike the raw form the tiles ask for: pixel -256 is -185.625 degrees and
// comes back as 174.375.
float TW_WorldManager::CalculateLongitudeFromPixel(float px) { return TW_WorldGrid::LongitudeFromPixel(px, true); }

// The size follows the quadro under the current position in standard mode and is fixed in polar
// mode. It is 0 in the other modes and when the position lies in no loaded part, so a caller must
// check before dividing by it.
float TW_WorldManager::LatitudeHeight() const {
    if (TerrainMode == TW_TerrainMode::Standard) return CurrentWorldPart ? CurrentWorldPart->LatitudeHeight : 0;
    if (TerrainMode == TW_TerrainMode::Polar) return 25000;
    return 0;
}

float TW_WorldManager::LongitudeWidth() const {
    if (TerrainMode == TW_TerrainMode::Standard) return CurrentWorldPart ? CurrentWorldPart->LongitudeWidth : 0;
    if (TerrainMode == TW_TerrainMode::Polar) return 25000;
    return 0;
}

engine::Behaviour* TW_WorldManager::ManagerBehaviour(TW_TerrainMode mode) const {
    switch (mode) {
        case TW_TerrainMode::Standard: return TerrainManager.get();
        case TW_TerrainMode::Polar: return TerrainManagerPolar.get();
        case TW_TerrainMode::HD: return TerrainManagerHD.get();
        case TW_TerrainMode::Static: return TerrainManagerStatic.get();
        default: return nullptr;
    }
}

// Gives the same object as ManagerBehaviour, seen through the terrain interface. The result is
// null both for an empty reference and for a behaviour that does not implement the interface,
// which is how LoadWorld finds out which modes the scene offers.
TW_TerrainModeManager* TW_WorldManager::Manager(TW_TerrainMode mode) const {
    return dynamic_cast<TW_TerrainModeManager*>(ManagerBehaviour(mode));
}

bool TW_WorldManager::IsLoading() const {
    TW_TerrainModeManager* m = Manager(TerrainMode);
    // A mode without a manager counts as not loading, so FixedUpdate still runs its checks then.
    return m && m->IsLoading();
}

std::string TW_WorldManager::TerrainModeLine(TW_TerrainMode mode, const std::string& zone) {
    // Indexed by the mode's integer value, so the names must stay in the order of the enum. A
    // value outside 0 to 4 prints as None.
    const char* names[] = {"None", "Standard", "Polar", "HD", "Static"};
    const int i = static_cast<int>(mode);
    std::string line = std::string("terrain=") + (i >= 0 && i < 5 ? names[i] : "None");
    if (!zone.empty()) line += " zone=" + zone;
    return line;
}

// Records the new mode, tells the listeners and takes down the old terrain; starting the new one
// is left to LoadWorld. CurrentZoneHD has to be set before a switch to HD, because the event reads
// the zone's id from it.
void TW_WorldManager::SwitchMode(TW_TerrainMode mode) {
    const TW_TerrainMode from = TerrainMode;
    TerrainMode = mode;
    if (from != mode) TerrainModeChanged.Invoke(mode, mode == TW_TerrainMode::HD && CurrentZoneHD ? CurrentZoneHD->ID : "");
    // Loading the same mode again unloads nothing here, so a manager must cope with LoadWorld on
    // top of its own earlier terrain. None has nothing to take down, and switches to or from
    // Static leave the other managers as they are.
    if (from == mode || from == TW_TerrainMode::None || from == TW_TerrainMode::Static || mode == TW_TerrainMode::Static)
        return;
    engine::Behaviour* b = ManagerBehaviour(from);
    TW_TerrainModeManager* m = Manager(from);
    if (!b || !m) return;
    // The modes are left differently: standard unloads and goes inactive, polar goes inactive
    // without unloading, and HD unloads but stays enabled.
    if (from == TW_TerrainMode::Standard) {
        m->Unload();
        b->SetEnabled(false);
        b->sceneObject().SetActive(false);
    } else if (from == TW_TerrainMode::Polar) {
        b->SetEnabled(false);
        b->sceneObject().SetActive(false);
    } else if (from == TW_TerrainMode::HD) {
        m->Unload();
    }
}

IUpdateProgress* TW_WorldManager::OpenLoadingPage() {
    if (MenuMaster* menu = MenuMaster::instance.get()) {
        menu->LoadViewImmediate("LoadingTerrain");
        // Null when the active view shows no progress, as it is when there is no menu at all, so
        // each manager's LoadWorld has to accept a null page.
        return dynamic_cast<IUpdateProgress*>(menu->ActiveMenuView.get());
    }
    return nullptr;
}

// Rebuilds the world around a position: empties the block lists, chooses the mode, fills the 2 x 2
// block unless the mode is polar, then switches mode, opens the loading page and hands it to the
// mode's manager. A static manager overrides every other choice, then comes polar, then a
// high-detail zone, then standard. FixedUpdate calls this again whenever a zone is entered or
// left.
void TW_WorldManager::LoadWorld(float Latitude, float Longitude) {
    // A position that is not a number would give undefined quadro indices (and overflow their
    // pixel starts); the world loaded so far stays.
    if (!std::isfinite(Latitude) || !std::isfinite(Longitude) || Longitude < -360 || Longitude > 360) {
        Log::Error("world manager: no world at latitude " + std::to_string(Latitude) + ", longitude " +
                   std::to_string(Longitude));
        return;
    }
    CurrentLatitude = Latitude;
    CurrentLongitude = Longitude;
    Airports.clear();
    Buildings.clear();
    Elements.clear();
    Waypoints.clear();
    Weathers.clear();
    // Points into WorldParts, so it is reset before the parts are freed.
    CurrentWorldPart = nullptr;
    WorldParts.clear();
    const bool isStatic = Manager(TW_TerrainMode::Static) != nullptr;

    // Exactly 75 degrees still uses the quadro grid. The polar branch returns before any part is
    // built, so WorldParts stays empty and CurrentWorldPart null in that mode.
    if (!isStatic && (Latitude < -75 || Latitude > 75)) {
        MapCenterLatitude = Latitude > 0 ? 90.0f : -90.0f;
        MapCenterLongitude = 0;
        SwitchMode(TW_TerrainMode::Polar);
        IUpdateProgress* page = OpenLoadingPage();
        if (TW_TerrainModeManager* m = Manager(TW_TerrainMode::Polar)) m->LoadWorld(page);
        else Log::Warning("no polar terrain manager in this scene");
        return;
    }
    if (isStatic) {
        // The static terrain's own position becomes the current one before the parts are built,
        // since their IsCurrent test reads it.
        CurrentLatitude = Manager(TW_TerrainMode::Static)->StaticLatitude();
        CurrentLongitude = Manager(TW_TerrainMode::Static)->StaticLongitude();
    }

    PoleHeading = 0;
    const float px = CalculatePixelFromLongitude(Longitude), py = CalculatePixelFromLatitude(Latitude);
    QuadroX = static_cast<int>(std::floor(px / 256));
    // The block takes two rows and the grid has 42, so row 40 is the last possible start. Latitude
    // 75 falls near pixel row 10663, in quadro row 41, and starts its block at 40.
    QuadroY = std::min(40, static_cast<int>(std::floor(py / 256)));
    // Must exist before the parts below are created, since each one writes its 256 x 256 pixels
    // into it.
    World = engine::Image(512, 512, engine::Colors::black);
    // Keep the point in the middle half of the block where the grid allows.
    if (std::floor(px - QuadroX * 256.0f) < 128) --QuadroX;
    // A point less than 128 pixels into its quadro moves the start back by one, which puts it 256
    // to 383 pixels into the block; otherwise it sits at 128 to 255. Longitude 12.5 is pixel
    // 8760.9, 56.9 into column 34, so the block starts at column 33 and the point lies 312.9
    // pixels in.
    if (std::floor(py - QuadroY * 256.0f) < 128) --QuadroY;
    // The step back can reach row -1: latitude -75 is near pixel row 89, below 128 in row 0, so
    // the block stays at row 0 and the point sits nearer its edge. Columns are not clamped because
    // TW_WorldPart wraps them when it picks images.
    QuadroY = std::clamp(QuadroY, 0, 40);
    Log::Info("Load world at qx:" + std::to_string(QuadroX) + " qy:" + std::to_string(QuadroY));

    PxAbsQuadroStartX = QuadroX * 256;
    PxAbsQuadroStartY = QuadroY * 256;
    // The pixel 256 past the start is the corner shared by the four quadros. A block starting at
    // column 33 has its centre at pixel 8704, longitude 11.25.
    MapCenterLongitude = CalculateLongitudeFromPixel(static_cast<float>(PxAbsQuadroStartX + 256));
    MapCenterLatitude = CalculateLatitudeFromPixel(static_cast<float>(PxAbsQuadroStartY + 256));
    const int order[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Each constructor loads its quadro at once and reads QuadroX, QuadroY, World and the current
    // position from this manager, so all of them must be set by now.
    for (auto& o : order) WorldParts.push_back(std::make_unique<TW_WorldPart>(QuadroX + o[0], QuadroY + o[1]));

    if (isStatic) {
        SwitchMode(TW_TerrainMode::Static);
        IUpdateProgress* page = OpenLoadingPage();
        Manager(TW_TerrainMode::Static)->LoadWorld(page);
        return;
    }
    // Cleared first, so a load outside all zones falls back to standard.
    CurrentZoneHD = nullptr;
    // A scene without a high-detail terrain keeps the standard tiles inside the zones too.
    if (Manager(TW_TerrainMode::HD))
        for (const TW_ZoneHD& z : TW_Main::ZoneHDs)
        if (z.CheckIn(CurrentLatitude, CurrentLongitude)) {
            // The first matching zone wins where zones overlap. The pointer refers into
            // TW_Main::ZoneHDs, so that list must not be rebuilt while a zone is current.
            CurrentZoneHD = &z;
            break;
        }
    const TW_TerrainMode mode = CurrentZoneHD ? TW_TerrainMode::HD : TW_TerrainMode::Standard;
    SwitchMode(mode);
    IUpdateProgress* page = OpenLoadingPage();
    if (TW_TerrainModeManager* m = Manager(mode)) m->LoadWorld(page);
    else Log::Warning(std::string("no ") + (CurrentZoneHD ? "high-detail" : "standard") + " terrain manager in this scene");
}

void TW_WorldManager::FixedUpdate() {
    // No mode check runs during a load, so a load in progress is not restarted on each physics
    // step.
    if (!IsLoading()) {
        switch (TerrainMode) {
            case TW_TerrainMode::Standard:
            case TW_TerrainMode::Polar:
                // Without a high-detail manager LoadWorld would choose standard again inside a
                // zone, and this check would reload the world on every step.
                if (!Manager(TW_TerrainMode::HD)) break;
                for (const TW_ZoneHD& z : TW_Main::ZoneHDs)
                    if (z.CheckIn(CurrentLatitude, CurrentLongitude)) {
                        Log::Info("Checkin");
                        LoadWorld(CurrentLatitude, CurrentLongitude);
                        break;
                    }
                break;
            case TW_TerrainMode::HD:
                if (CurrentZoneHD && CurrentZoneHD->CheckOut(CurrentLatitude, CurrentLongitude)) {
                    Log::Info("Checkout");
                    // Leaving a zone also goes through LoadWorld, which chooses the next mode
                    // afresh and may land in a neighbouring zone.
                    LoadWorld(CurrentLatitude, CurrentLongitude);
                }
                break;
            case TW_TerrainMode::Static:
                if (TW_TerrainModeManager* m = Manager(TW_TerrainMode::Static)) m->CheckOut();
                break;
            default: break;
        }
    }
    // The sky's geographic position follows CurrentLatitude and CurrentLongitude once the sky exists.
}

// The active mode's manager does the conversion, so a position obtained before a mode switch
// should not be reused after it. With no manager the result is the scene origin.
Vec3 TW_WorldManager::WorldPositionFromCoords(float Latitude, float Longitude) const {
    TW_TerrainModeManager* m = Manager(TerrainMode);
    return m ? m->WorldPositionFromCoords(Latitude, Longitude) : Vec3(0);
}

Vec3 TW_WorldManager::WorldPositionFromCoords(float Latitude, float Longitude, float Altitude) const {
    Vec3 p = WorldPositionFromCoords(Latitude, Longitude);
    p.y = Altitude;
    return p;
}

SceneObject* TW_WorldManager::ActiveVehicle() const {
    if (Vehicle) return Vehicle.get();
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) return &a->sceneObject();
    return nullptr;
}

SceneObject* TW_WorldManager::ActiveCameraRig() const {
    if (CameraRig) return CameraRig.get();
    if (Level* level = Level::ActiveLevel.get()) return level->CameraGroup.get();
    return nullptr;
}

// Shifts everything that floats by one delta, so the distances between the vehicle, the camera and
// the air objects stay the same.
void TW_WorldManager::MoveWorldAirsDelta(const Vec3& delta) {
    // The recording moves with the world, or a replay would show every object jump by the shift.
    if (Level* level = Level::ActiveLevel.get()) level->ShiftReplayOrigin(delta);
    // A vehicle attached to a parent is neither moved nor announced here.
    if (SceneObject* v = ActiveVehicle(); v && !v->parent()) {
        // Whoever derives speed from successive positions moves its last position by the same
        // amount first: the telemetry, the flight model, and any subscriber.
        if (StateManager* telemetry = StateManager::ActiveStateManager.get()) telemetry->ShiftLastPosition(delta);
        if (Aircraft* a = v->GetComponent<Aircraft>()) a->ShiftOrigin(delta);
        VehicleShifted.Invoke(delta);
        v->transform().SetPosition(v->transform().position() + delta);
    }
    if (SceneObject* rig = ActiveCameraRig()) rig->transform().SetPosition(rig->transform().position() + delta);
    // Only the direct children are moved; the Airs node itself stays where it is.
    if (SceneObject* airs = Airs.get())
        for (auto& child : airs->children())
            child->transform().SetPosition(child->transform().position() + delta);
}

void TW_WorldManager::Repos() {
    SceneObject* v = ActiveVehicle();
    if (!v) return;
    const Vec3 target = WorldPositionFromCoords(CurrentLatitude, CurrentLongitude);
    const Vec3 p = v->transform().position();
    // Y stays 0, so the vehicle keeps its height. With the target at x 1200, z -300 and the
    // vehicle at x 1000, z 0, everything moves by (200, 0, -300).
    MoveWorldAirsDelta(Vec3(target.x - p.x, 0, target.z - p.z));
}

void TW_WorldManager::RefreshTerrainsSizeAndTextureSet() {
    // Stays null when the position lies outside all loaded parts, and then CurrentTextureSet gives
    // -1.
    CurrentWorldPart = nullptr;
    for (auto& part : WorldParts)
        if (part->IsCurrent()) {
            CurrentWorldPart = part.get();
            return;
        }
}

std::optional<float> TW_WorldManager::GroundHeight(float x, float z) {
    engine::RaycastHit hit;
    // The ray runs from 10000 down to -10000, and the mask 0x8000 is bit 15 alone, so objects on
    // other layers are not taken for ground.
    if (engine::Physics::Raycast(Vec3(x, 10000, z), engine::Vec3s::down, hit, 20000, 0x8000)) return hit.point.y;
    return std::nullopt;
}

void TW_WorldManager::AddAirElement(std::shared_ptr<TW_Waypoint> element, const std::string& resourceName,
                                    bool isVisibleInRadar, float altitude) {
    if (!element) return;
    // Listed before the name check below. LoadWorld empties Elements but keeps
    // InstantiatedElements, so adding an element again after a reload restores its entry without
    // creating a second object.
    Elements.push_back(element);
    const Vec3 p = WorldPositionFromCoords(element->Latitude, element->Longitude);
    for (auto& o : InstantiatedElements)
        if (o && o->name() == element->Ident) return;
    const std::optional<float> ground = GroundHeight(p.x, p.z);
    // The altitude counts from the ground where there is some and from scene height 0 elsewhere:
    // 500 over ground at 120 gives 620, and 500 where the ray hits nothing.
    const float height = ground ? *ground + altitude : altitude;
    engine::Transform* parent = Airs ? &Airs->transform() : nullptr;
    SceneObject* o = engine::Runtime::Current().Instantiate(resourceName, Vec3(p.x, 10000, p.z), engine::kIdentity, parent);
    if (!o) return;
    o->transform().SetPosition(Vec3(p.x, height, p.z));
    o->SetName(element->Ident);
    if (TargetTag* tag = o->GetComponentInChildren<TargetTag>(true)) {
        // The registry keys tags by name when they enable: a live tag re-registers under its new name.
        const bool live = tag->isActiveAndEnabled();
        if (live) tag->SetEnabled(false);
        tag->Name = element->Ident;
        tag->IsWaypoint = isVisibleInRadar;
        if (live) tag->SetEnabled(true);
        if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->TargetTags.emplace_back(tag);
    }
    InstantiatedElements.emplace_back(o);
}

// Also drops references whose object is gone, so passing null just tidies the list. The object
// itself is not destroyed, and Elements keeps its entry.
void TW_WorldManager::RemoveElement(SceneObject* element) {
    std::erase_if(InstantiatedElements, [&](const engine::Ref<SceneObject>& r) { return !r || r.get() == element; });
}
