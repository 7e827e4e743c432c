// The in-flight map.
#include "maps/MapInGame.h"

#include <algorithm>

#include "core/Level.h"
#include "core/Level_FreeFlight.h"
#include "core/StateManager.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapRig.h"
#include "maps/PinFixedGroup.h"
#include "maps/TQuadsRender.h"
#include "maps/TW_Route.h"
#include "maps/TW_WaypointRender.h"
#include "vehicles/Aircraft.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_NavigationTarget.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldManager.h"

using namespace engine;
using F = MapPin::ForceType;

namespace {
// Both marker pins start with ForceHide, so Map_EndMove skips them and RefreshPin keeps them off
// the map until one of the evidence methods sets ShowAlways. The zero coordinates are a
// placeholder: RefreshPin writes the marked pin's position over them.
std::shared_ptr<MapPin> Marker(const char* id, const char* resource) {
    return std::make_shared<MapPin>(id, 0, 0, 0, 0.04f, 0, "", "", resource, 2, F::ForceHide, 0, nullptr);
}

// Half-open on both axes: a point on the west or south edge is inside, one on the east or north
// edge is not. Two areas that share an edge therefore never both claim the same point.
bool InArea(const TW_Rect& area, float lon, float lat) {
    return lon >= area.x && lon < area.x + area.width && lat >= area.y && lat < area.y + area.height;
}

// compare() clamps the length to the string, so a string shorter than the prefix compares unequal
// instead of reading past its end.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

Color MapInGame::PictureColour(const Color& p) {
    // Sea level as a fraction of the full height range, which is the scale of the red channel, so
    // the two can be subtracted directly.
    static const float sea = TW_TerrainPart::SeaLevel / TW_TerrainPart::VerticalSize;
    if (p.g > 0.5f) {  // water: deeper is darker
        // Full darkness is reached 0.125 below sea level. At 0.0625 below, depth is 0.5 and the
        // colour is (0.12, 0.29, 0.50). Water above sea level clamps to 0 and gets the lightest
        // blue.
        const float depth = Clamp01((sea - p.r) * 8);
        return Color(0.16f - 0.08f * depth, 0.36f - 0.14f * depth, 0.58f - 0.16f * depth, 1);
    }
    // Tested after water, so a pixel that carries both weights is drawn as water.
    if (p.b > 0.3f) return Color(0.78f, 0.74f, 0.62f, 1);  // towns
    // Land below sea level clamps to the coast colour. Halfway up the ramp, t = 0.5 gives (0.53,
    // 0.55, 0.39).
    const float t = Clamp01((p.r - sea) * 6);              // 0 at the coast, 1 around 1600 m up
    return Color(0.36f + 0.34f * t, 0.52f + 0.06f * t, 0.28f + 0.22f * t, 1);
}

std::shared_ptr<Texture> MapInGame::WorldPicture(const Image& heights, const std::string& name) {
    // An image without pixels still yields a valid 1x1 picture: the loops below do not run and the
    // fill colour remains.
    const int w = std::max(1, heights.width()), h = std::max(1, heights.height());
    Image picture(w, h, Color(0.1f, 0.25f, 0.45f, 1));
    for (int y = 0; y < heights.height(); ++y)
        for (int x = 0; x < heights.width(); ++x) picture.SetPixel(x, y, PictureColour(heights.GetPixel(x, y)));
    auto tex = std::make_shared<Texture>(std::move(picture), name);
    // With bilinear filtering, a repeating texture would blend the opposite edge into the border
    // pixels.
    tex->wrap = TextureWrap::Clamp;
    tex->filter = TextureFilter::Bilinear;
    tex->mipmaps = false;
    // initializeMap drops the returned pointer and gives the material just the name, so this
    // registration is what ties the picture to the map.
    TextureRegistry::Register(name, tex);
    return tex;
}

// MapManager::MapClick reaches the map through this reference to deliver a tapped pin.
void MapInGame::Awake() { instance.Reset(this); }

void MapInGame::OnDestroy() {
    // Another map may have registered itself in the meantime; its reference must survive the
    // destruction of this one.
    if (instance.get() == this) instance.Reset(nullptr);
}

// Clearing missionTargetSelected is what lets MapSelectionChanged pass a picked waypoint on to the
// navigation manager.
void MapInGame::Start() {
    sceneObject().SetLayerRecursively(MapLayer);
    // Free flights have no mission target: the player's pick steers the guidance.
    if (auto* free = dynamic_cast<Level_FreeFlight*>(Level::ActiveLevel.get()); free && StateManager::ActiveStateManager)
        StateManager::ActiveStateManager->missionTargetSelected = false;
}

// Rebuilds the map around the world's current block. The order matters: mode and centre first,
// then bounds and zoom, then the pins, whose positions and visibility are worked out from all of
// these. An early return leaves the last* values untouched, so UpdateEvery sees the difference
// again and retries.
void MapInGame::initializeMap(bool firstZoom) {
    TW_WorldManager* world = TW_WorldManager::instance();
    MapManager* manager = ActiveMapManager.get();
    if (!world || !manager || !manager->mapMove) return;
    MapMove& move = *manager->mapMove;
    lastQuadroX = world->QuadroX;
    lastQuadroY = world->QuadroY;
    lastPolar = world->Polar();
    // Both copies must agree: the manager's flag selects the projection in
    // CalculateRelativePosition, the mover's flag turns off the latitude and longitude culling in
    // Map_EndMove.
    manager->Polar = move.Polar = lastPolar;
    if (Map)
        if (auto* r = Map->GetComponent<MeshRenderer>()) {
            if (lastPolar) {
                r->SetSharedMaterial(MapPolarMaterial);
            } else {
                // The picture is made and registered before the material is pointed at its name.
                WorldPicture(world->World, kWorldTexture);
                if (MapMercatorMaterial) MapMercatorMaterial->SetTexture("_MainTex", kWorldTexture);
                r->SetSharedMaterial(MapMercatorMaterial);
            }
        }
    move.SetMapCenterStart(world->MapCenterLatitude, world->MapCenterLongitude);
    MapRig::PlaceWorldBackdrop(Map.get(), move, lastPolar);
    move.UpdateBounds();
    // The first build starts at camera size 0.2; later rebuilds keep the zoom the player has set.
    // This comes before LoadMapPins because that ends in Map_EndMove, which selects pins by camera
    // size and screen corners.
    manager->ZoomImmediate(world->CurrentLatitude, world->CurrentLongitude, firstZoom ? 0.2f : manager->CameraSize());
    LoadMapPins();
    if (lastPolar) {
        for (auto* h : {&Airspace00, &Airspace10, &Airspace01, &Airspace11})
            if (*h) (*h)->mesh.reset();
    } else {
        UpdateAirspace(lastQuadroX, lastQuadroY);
    }
}

// Replaces the whole pin list and both symbol meshes, then restores the player's mark and the
// mission's mark on the new pins. It relies on centre, mode and zoom being set already, as
// initializeMap does.
void MapInGame::LoadMapPins() {
    TW_WorldManager* world = TW_WorldManager::instance();
    MapManager* manager = ActiveMapManager.get();
    if (!world || !manager || !manager->mapMove) return;
    // The area spans two quadros in each direction, from the block's own corner to the corner two
    // further on.
    const TW_Rect area = TW_Coordinate::GetArea(TW_Coordinate::FromQuadro(world->QuadroX, world->QuadroY),
                                                TW_Coordinate::FromQuadro(world->QuadroX + 2, world->QuadroY + 2));
    TW_Main::Init();
    // Objects still shown go with the old pins: the new list starts clean.
    manager->ClearPins();
    PinFixedGroup::ResetCycling();
    CustomPinSelection = Marker("PINSELECTION", "PinSelectionInGame");
    MissionPinSelection = Marker("MISSIONPINSELECTION", "PinMissionTargetInGame");
    manager->Pins.push_back(CustomPinSelection);
    manager->Pins.push_back(MissionPinSelection);
    // These point at pins of the old list. If the mission one were kept, MarkMissionTarget would
    // find its id still matching, return early and leave the new pin unmarked.
    lastCustomPinSelection.reset();
    lastMissionPinSelection.reset();
    TQuadsRender* airports = AirportRender.get();
    TW_WaypointRender* icons = WaypointRender.get();
    if (airports) airports->Clear();
    if (icons) icons->Clear();
    // MapClick searches this group alone. Airports and navigation points are added to it; cities,
    // the two markers and the vehicle are not, so a tap cannot pick them.
    auto group = std::make_shared<PinFixedGroupManager>(1, 360);
    const Transform* rig = manager->sceneObject().transform().parent();
    const Vec3 map1 = manager->mapMove->Map1 ? manager->mapMove->Map1->transform().localPosition() : Vec3(0);
    // Follows the same path as a pin: coordinate to rig position, rig to world, then into the
    // renderer's own frame, so that symbols and pins coincide.
    auto symbolAt = [&](const Transform& frame, float lat, float lon) {
        const Vec3 p = map1 + manager->CalculateRelativePosition(lat, lon);
        Vec3 local = frame.InverseTransformPoint(rig ? rig->TransformPoint(p) : p);
        local.z = -0.01f;  // in front of the map, at the symbols' own depth
        return local;
    };
    // In polar mode just the two markers and the vehicle get pins. The symbol meshes were cleared
    // above and are built empty below.
    if (!world->Polar()) {
        for (const auto& a : TW_Main::Airports) {
            if (!InArea(area, a->Longitude, a->Latitude)) continue;
            // The airport itself goes in as the pin's waypoint, which is what MapSelectionChanged
            // needs to make it a target.
            auto pin = std::make_shared<MapPin>(a->Ident, a->Latitude, a->Longitude, 0, 2, 0, a->Ident, a->Name, "RoutePoint", 0,
                                                F::None, 0, a);
            manager->Pins.push_back(pin);
            group->Add(pin);
            if (airports)
                airports->AddQuad(symbolAt(airports->sceneObject().transform(), a->Latitude, a->Longitude),
                                  Vec3(-0.0045f, 0, 0), Vec3(0, 0.0045f, 0));
        }
        // Cities are not tested against the area; Map_EndMove drops those off the screen. They
        // carry no waypoint.
        for (const auto& c : TW_Main::Cities)
            manager->Pins.push_back(std::make_shared<MapPin>(MapPin::CITY_ID_PREFIX + c.Name, c.Latitude, c.Longitude, 0, 2, 0,
                                                             c.Name, "", "City", 1, F::None, 0, nullptr));
        size_t iconCount = 0;
        auto addPoint = [&](const std::shared_ptr<TW_Waypoint>& w, int iconId) {
            auto pin = std::make_shared<MapPin>(w->uid, w->Latitude, w->Longitude, 0, 0.1f, 0, w->Ident, w->Description(),
                                                "RoutePointWaypoint", 0, F::None, 0, w);
            manager->Pins.push_back(pin);
            group->Add(pin);
            // Icons are one mesh; past this many points only the pins remain.
            if (icons && iconCount++ < kMaxIcons) {
                // The counter is compared before it is raised, so 0 to 6999 pass and the mesh
                // holds at most 7000 icons.
                const Transform& frame = airports ? airports->sceneObject().transform() : icons->sceneObject().transform();
                icons->AddWayPoint(iconId, symbolAt(frame, w->Latitude, w->Longitude), 0.0008f, 0.0008f);
            }
        };
        // Generated plan points are added before the world's own, so they get their icons before
        // the limit is reached.
        if (TW_Main::FlightPlan)
            for (const auto& p : TW_Main::FlightPlan->Points())
                if (p && StartsWith(p->uid, TW_FlightPlan::GeneratedUidPrefix) && InArea(area, p->Longitude, p->Latitude))
                    addPoint(p, 2);
        for (const auto& part : world->WorldParts)
            if (part)
                for (const auto& w : part->GetWaypoints())
                    if (w) addPoint(w, w->IconId());
    }
    // Built once, after the loops have collected their quads.
    if (airports) airports->BuildMesh();
    if (icons) icons->BuildMesh();
    manager->pinFixedGroupManager = group;
    // ShowAlways exempts the vehicle from the zoom range and from collisions with other pins.
    manager->Pins.push_back(std::make_shared<MapPin>("me", world->CurrentLatitude, world->CurrentLongitude, MapRig::VehicleYaw(), 2, 0,
                                                     "me", "", "Aircraft", 0, F::ShowAlways, 0, nullptr));
    manager->Refresh();
    manager->sceneObject().SendMessage("RouteChanged");
    // The old pin objects are gone, so the mark is found again by id. If the new block lacks that
    // pin, customId_ stays as it is and the mark returns with a later block that has it.
    if (!customId_.empty())
        if (auto again = manager->FindPin(customId_)) evidencePinAsCustomPinSelection(again);
    MarkMissionTarget();
}

void MapInGame::UpdateEvery() {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return;
    if (Label* l = currentCoordinate.get()) l->SetText(TW_Coordinate::FormatCoordinate(world->CurrentLatitude, world->CurrentLongitude));
    // Passing false keeps the player's zoom when the block or the mode changes in flight.
    if (world->QuadroX != lastQuadroX || world->QuadroY != lastQuadroY || world->Polar() != lastPolar) initializeMap(false);
    MarkMissionTarget();
}

void MapInGame::Unmark(const std::shared_ptr<MapPin>& pin) {
    MapManager* manager = ActiveMapManager.get();
    if (!pin || !manager) return;
    pin->ResourceName = "RoutePointWaypoint";
    pin->Force = F::None;
    // With Force back at None the zoom range counts again: Map_EndMove considers the pin for
    // camera sizes from 0 up to, but not including, 0.1.
    pin->ZoomFrom = 0.1f;
    pin->ZoomTo = 0;
    manager->HidePin(pin);
}

// The pin's object is gone when this returns; both callers finish with Map_EndMove, which shows
// the pin again with its new look.
void MapInGame::Mark(const std::shared_ptr<MapPin>& pin) {
    MapManager* manager = ActiveMapManager.get();
    if (!pin || !manager) return;
    pin->Force = F::ShowAlways;
    pin->ZoomFrom = 2;
    pin->ZoomTo = 0;
    pin->ResourceName = "RoutePointSelected";
    manager->HidePin(pin);  // the object is taken anew from the new template
}

void MapInGame::evidencePinAsCustomPinSelection(const std::shared_ptr<MapPin>& pin) {
    MapManager* manager = ActiveMapManager.get();
    if (!pin || !manager) return;
    // The previous pin keeps its marked look if it is picked again or is also the mission's
    // target.
    if (lastCustomPinSelection && lastCustomPinSelection != pin && lastCustomPinSelection != lastMissionPinSelection)
        Unmark(lastCustomPinSelection);
    lastCustomPinSelection = pin;
    customId_ = pin->Id;
    Mark(pin);
    if (Label* l = customNaviLabel.get()) l->SetText(pin->Title);
    if (CustomPinSelection) {
        // Only the mission's marker shows on a point that is both.
        CustomPinSelection->Force = pin == lastMissionPinSelection ? F::ForceHide : F::ShowAlways;
        // For a pin that is also the mission's, Force is ForceHide by now and this call takes the
        // marker off; otherwise it moves the marker there and shows it.
        manager->RefreshPin(CustomPinSelection, pin->Coordinate());
    }
    manager->Map_EndMove();
}

// A null pin is valid and means that the mission's target has no pin here: the old mark and the
// marker are removed.
void MapInGame::evidencePinAsMissionPinSelection(const std::shared_ptr<MapPin>& pin) {
    MapManager* manager = ActiveMapManager.get();
    if (!manager) return;
    // A pin that is also the player's choice stays marked, as the player's mark still needs it.
    if (lastMissionPinSelection && lastMissionPinSelection != lastCustomPinSelection) Unmark(lastMissionPinSelection);
    lastMissionPinSelection = pin;
    if (pin) {
        Mark(pin);
        if (MissionPinSelection) {
            MissionPinSelection->Force = F::ShowAlways;
            manager->RefreshPin(MissionPinSelection, pin->Coordinate());
        }
    } else if (MissionPinSelection) {
        MissionPinSelection->Force = F::ForceHide;
        manager->HidePin(MissionPinSelection);
    }
    // Only the mission's marker shows on a point that is both; the player's shows again once the
    // mission's target has moved off it.
    if (CustomPinSelection && lastCustomPinSelection) {
        // With a null pin the comparison is false, so the player's marker is shown again.
        CustomPinSelection->Force = lastCustomPinSelection == pin ? F::ForceHide : F::ShowAlways;
        if (CustomPinSelection->Force == F::ForceHide) manager->HidePin(CustomPinSelection);
        else manager->RefreshPin(CustomPinSelection, lastCustomPinSelection->Coordinate());
    }
    manager->Map_EndMove();
}

// Called on each update and after each rebuild, so it has to be cheap when nothing has changed: a
// mark that already fits the target ends it before the pin list is searched.
void MapInGame::MarkMissionTarget() {
    StateManager* telemetry = StateManager::ActiveStateManager.get();
    MapManager* manager = ActiveMapManager.get();
    if (!telemetry || !manager || !telemetry->MissionTarget) return;
    const TW_NavigationTarget& target = *telemetry->MissionTarget;
    if (lastMissionPinSelection && (lastMissionPinSelection->Id == target.uid || lastMissionPinSelection->Id == target.Ident)) return;
    std::shared_ptr<MapPin> found;
    for (const auto& p : manager->Pins)
        if (p != CustomPinSelection && p != MissionPinSelection && (p->Id == target.uid || p->Id == target.Ident)) {
            found = p;
            break;
        }
    // With neither a matching pin nor an old mark there is nothing to change, and the pass over
    // the pins in Map_EndMove is spared. A null result with an old mark removes that mark.
    if (found || lastMissionPinSelection) evidencePinAsMissionPinSelection(found);
}

// A pick marks the pin, and if it has a waypoint it becomes the custom target. Guidance is
// redirected to it just while no mission target is selected.
void MapInGame::MapSelectionChanged(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    evidencePinAsCustomPinSelection(pin);
    if (Label* l = customNaviLabel.get()) l->SetText(pin->Title);
    StateManager* telemetry = StateManager::ActiveStateManager.get();
    if (!pin->Waypoint) return;
    if (telemetry) telemetry->CustomTarget = std::make_shared<TW_NavigationTarget>(pin->Waypoint);
    if (telemetry && !telemetry->missionTargetSelected)
        if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->SetWaypoint(pin->Waypoint);
}

// Half a unit per quadro, against the direction in which the block moves: block (31, 20) gives
// offset (0, 0), block (33, 18) gives (-1, 1).
void MapInGame::UpdateAirspace(int quadro_x, int quadro_y) {
    // No airspace meshes ship with the game (no open data under a licence that allows it): the
    // holders stay empty and sit where the block's meshes would.
    const Vec3 at((31 - quadro_x) * 0.5f, (20 - quadro_y) * 0.5f, 0);
    for (auto* h : {&Airspace00, &Airspace10, &Airspace01, &Airspace11})
        if (*h) {
            (*h)->sceneObject().transform().SetLocalPosition(at);
            (*h)->mesh.reset();
        }
}
