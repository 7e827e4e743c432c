// Pins of a map: visibility, objects and taps.
#include "maps/MapManager.h"

#include <algorithm>
#include <set>

#include "core/utilities/SceneObjectPool.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "maps/MapInGame.h"
#include "maps/MapMove.h"
#include "maps/MapMoveWorld.h"
#include "maps/MapZoom.h"
#include "maps/pins/PinBase.h"

using namespace engine;

namespace {
// Positions are in the rig's frame: the parent of the camera object.
Transform* RigOf(const SceneObject& cameraObject) { return cameraObject.transform().parent(); }

// Without a parent the rig's frame is the world's, so the position passes through unchanged.
Vec3 RigToWorld(const SceneObject& cameraObject, const Vec3& p) {
    Transform* rig = RigOf(cameraObject);
    return rig ? rig->TransformPoint(p) : p;
}

// A pin object over its spot, at its holder's depth in front of the map (not in the map's plane).
void Place(SceneObject& object, const SceneObject& cameraObject, const Vec3& rigPosition) {
    Transform& t = object.transform();
    // The world position comes first, so the parent's transform is taken into account; after that
    // just the local depth is overwritten. The object must already hang under its holder, or the
    // zero depth would refer to another frame.
    t.SetPosition(RigToWorld(cameraObject, rigPosition));
    Vec3 local = t.localPosition();
    local.z = 0;
    t.SetLocalPosition(local);
}
}  // namespace

void MapManager::Awake() {
    ActiveMapManager.Reset(this);
    mapMove.Reset(sceneObject().GetComponent<MapMove>());
    camera.Reset(sceneObject().GetComponent<Camera>());
}

// Enabling takes the active role back, in case another manager has claimed it since Awake.
void MapManager::OnEnable() {
    ActiveMapManager.Reset(this);
    mapMove.Reset(sceneObject().GetComponent<MapMove>());
}

void MapManager::Start() {
    mapMove.Reset(sceneObject().GetComponent<MapMove>());
    AnswerMessage("Map_EndMove", [this] { Map_EndMove(); });
    // MapInGame::LoadMapPins sends this after a rebuild, which makes the manager select its pins
    // once more.
    AnswerMessage("RouteChanged", [this] { Map_EndMove(); });
    AnswerMessage("Map_StartMove", [this] { Map_StartMove(); });
    // The touch messages must carry exactly a Vec2 in pixels; any_cast throws on another type.
    AnswerMessage("MapTouchDown", [this](const MessageArg& a) { MapTouchDown(std::any_cast<Vec2>(a)); });
    AnswerMessage("MapTouchMove", [this](const MessageArg& a) { MapTouchMove(std::any_cast<Vec2>(a)); });
    AnswerMessage("MapTouchUp", [this](const MessageArg& a) { MapTouchUp(std::any_cast<Vec2>(a)); });
}

float MapManager::CameraSize() const {
    // Falls back to a lookup, so the size is right even before Awake has cached the camera.
    // Without a camera the size counts as 1.
    const Camera* cam = camera ? camera.get() : sceneObject().GetComponent<Camera>();
    return cam ? cam->orthographicSize : 1;
}

Vec3 MapManager::Map1Position() const {
    const MapMove* move = mapMove.get();
    return move && move->Map1 ? move->Map1->transform().localPosition() : Vec3(0);
}

float MapManager::ReformAngle(float angle) { return MapMove::ReformAngle(angle); }

// Gives the offset from Map1's position, not a rig position: callers add Map1's local position
// themselves.
Vec3 MapManager::CalculateRelativePosition(float latitude, float longitude) const {
    const MapMove* move = mapMove.get();
    if (!move) return Vec3(0);
    if (Polar) {
        // The centre's latitude is the pole, and a degree away from it is 0.0625 units. With the
        // centre at 90, latitude 80 lies 0.625 out: straight down at longitude 0, to the right at
        // longitude 90. With the centre at -90 the difference turns negative, which flips both
        // axes.
        const float c = move->MapCenterStart.y;
        const float lambda = longitude * 0.017453292f;
        return {std::sin(lambda) * (c - latitude) * 0.0625f, std::cos(lambda) * (c - latitude) * -0.0625f, 0};
    }
    const Vec3 S = move->Map1 ? move->Map1->transform().localScale() : Vec3(1);
    // Pixels from the image centre, as a share of the image size, times the map's scale: 256
    // pixels to the right on an image 1024 wide at scale 2 gives 0.5.
    return {(move->CalculatePixelFromLongitude(longitude) - move->MapImageCenterStart.x) / move->MapSizePixelsX * S.x,
            (move->CalculatePixelFromLatitude(latitude) - move->MapImageCenterStart.y) / move->MapSizePixelsY * S.y, 0};
}

// Not a pure query: it may shift the map's centre by a whole turn to bring the point close, and it
// then updates the bounds.
Vec3 MapManager::CalculatePosition(float latitude, float longitude) {
    MapMove* move = mapMove.get();
    if (!move) return Vec3(0);
    auto* world = dynamic_cast<MapMoveWorld*>(move);
    float s = move->MapCenterStart.x;
    // The centre moves to the copy of the world on the point's side. A single map only re-bases
    // across the date line: near 0 degrees the signs differ too, and the point would land a whole
    // world away.
    const bool across = world ? true : std::abs(longitude - s) > 180;
    // On a single map with its centre at 170 and a point at -170, the centre becomes -190, so the
    // point lies 20 degrees to the right instead of 340 to the left. With centre -10 and point 10
    // the gap is 20 degrees and nothing moves.
    if (across && longitude > 0 && s < 0) s += 360;
    else if (across && longitude < 0 && s > 0) s -= 360;
    if (s != move->MapCenterStart.x) {
        move->SetMapCenterStart(move->MapCenterStart.y, s);
        move->UpdateBounds();  // the image position follows the new centre at once
    }
    const Vec3 r = CalculateRelativePosition(latitude, longitude);
    const Vec3 a = r + move->Map1->transform().localPosition();
    // The world map is drawn twice side by side; the copy of the point nearer to the rig's origin
    // wins.
    if (world && world->Map2) {
        const Vec3 b = r + world->Map2->transform().localPosition();
        return glm::length(a) < glm::length(b) ? a : b;
    }
    return a;
}

// The inverse of the flat projection, returned as (longitude, latitude). The longitude may leave
// the range of -180 to 180 when the view reaches past the date line; CalculateCoordinates wraps
// it.
Vec2 MapManager::CalculateCoordinatesNoReformed(Vec2 screen) const {
    const MapMove* move = mapMove.get();
    if (!move || !move->Map1) return Vec2(0);
    const Vec3 p = move->ScreenToMapPlane(screen);
    const Vec3 S = move->Map1->transform().localScale();
    // Pixel 0 of the world is -180 degrees and its full width is 180, so three quarters of the
    // width gives 90.
    const float lon = (move->CurrentImagePosition.x + p.x / S.x * move->MapSizePixelsX) / move->WorldWidthPixels * 360 - 180;
    const float lat = move->CalculateLatitudeFromPixel(move->CurrentImagePosition.y + p.y / S.y * move->MapSizePixelsY);
    return {lon, lat};
}

Vec2 MapManager::CalculateCoordinates(Vec2 screen) const {
    Vec2 c = CalculateCoordinatesNoReformed(screen);
    c.x = ReformAngle(c.x);
    return c;
}

bool MapManager::IsInMap(float latitude, float longitude) const { return mapMove && mapMove->IsInMap(latitude, longitude); }
bool MapManager::IsInMap2(float latitude, float longitude) const { return mapMove && mapMove->IsInMap2(latitude, longitude); }

// Can be called repeatedly: a pin is listed once, and one that still has its object is just moved.
// Otherwise an object is taken from the pool named after the pin's resource, or instantiated from
// the template when no pool provides one.
void MapManager::ShowPin(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    if (std::find(VisiblePins.begin(), VisiblePins.end(), pin) == VisiblePins.end()) VisiblePins.push_back(pin);
    if (SceneObject* kept = pin->PinSceneObject.get()) {
        Place(*kept, sceneObject(), pin->Position);
        return;
    }
    SceneObject* object = nullptr;
    SceneObject* fromPool = nullptr;
    const Vec3 at = RigToWorld(sceneObject(), pin->Position);
    for (const auto& pool : PinPool) {
        if (!pool || pool->name() != pin->ResourceName) continue;
        if (auto* p = pool->GetComponent<SceneObjectPool>())
            if (SceneObject* o = p->PoolInstantiate(at, kIdentity)) object = o, fromPool = pool.get();
    }
    MapManager* active = ActiveMapManager ? ActiveMapManager.get() : this;
    Transform* holder = active->PinsHolder ? &active->PinsHolder->transform() : nullptr;
    if (!object) {
        static std::set<std::string> warned;  // once per template, not once per pin and pass
        // A map without pools instantiates as a matter of course, so it does not warn.
        if (!PinPool.empty() && warned.insert(pin->ResourceName).second) Log::Warning(pin->ResourceName + " OUT OF PIN POOL");
        object = sceneObject().scene().runtime().Instantiate(kPinTemplates + pin->ResourceName, at, kIdentity, holder);
        // The pin stays in VisiblePins without an object, and a later ShowPin tries again.
        if (!object) return;
    } else {
        // Records which pool the object came from. HidePin returns objects listed here and
        // destroys the others.
        lent_.emplace_back(Ref<SceneObject>(object), Ref<SceneObject>(fromPool));
    }
    // The parent must be set before Place, which zeroes the depth in the parent's frame.
    if (holder) object->transform().SetParent(holder, true);
    Place(*object, sceneObject(), pin->Position);
    object->SetLayerRecursively(sceneObject().layer());
    object->SetName(pin->Id);
    if (PinBase* base = object->GetComponent<PinBase>()) base->SetMapPin(pin);
    pin->PinSceneObject.Reset(object);
}

// Removes the pin from VisiblePins, so a loop over that list must work on a copy, as Map_EndMove
// does.
void MapManager::HidePin(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    if (SceneObject* object = pin->PinSceneObject.get()) {
        bool taken = false;
        for (auto it = lent_.begin(); it != lent_.end(); ++it) {
            if (it->first.get() != object) continue;
            // If the pool is gone or refuses the object, taken stays false and the object is
            // destroyed below.
            if (SceneObject* pool = it->second.get())
                if (auto* p = pool->GetComponent<SceneObjectPool>(); p && p->PoolDestroy(object)) {
                    object->transform().SetParent(&pool->transform(), false);
                    taken = true;
                }
            // Erasing invalidates the iterator, so the loop must end here.
            lent_.erase(it);
            break;
        }
        if (!taken) object->scene().runtime().Destroy(object);
    }
    VisiblePins.erase(std::remove(VisiblePins.begin(), VisiblePins.end(), pin), VisiblePins.end());
    pin->PinSceneObject.Reset(nullptr);
}

// Moves a pin and shows it at once, without looking at zoom, screen or collisions; the next
// Map_EndMove may take it away again. A ForceHide pin is hidden instead and keeps its old
// coordinate.
void MapManager::RefreshPin(const std::shared_ptr<MapPin>& pin, Vec2 coordinate) {
    if (!pin) return;
    const bool shown = std::find(VisiblePins.begin(), VisiblePins.end(), pin) != VisiblePins.end();
    if (pin->Force == MapPin::ForceType::ForceHide) {
        if (shown) HidePin(pin);
        return;
    }
    pin->SetCoordinate(coordinate);
    pin->Position = Map1Position() + CalculateRelativePosition(pin->Latitude, pin->Longitude);
    // A listed pin whose object is missing goes through ShowPin as well, which gives it a new one.
    if (shown && pin->PinSceneObject) Place(*pin->PinSceneObject, sceneObject(), pin->Position);
    else ShowPin(pin);
    if (mapMove) mapMove->RepositionDoubleMap();
}

// Dropping the object first makes ShowPin choose a template again, so a changed ResourceName takes
// effect.
void MapManager::ReloadPin(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    if (std::find(VisiblePins.begin(), VisiblePins.end(), pin) != VisiblePins.end()) HidePin(pin);
    RefreshPin(pin, pin->Coordinate());
}

void MapManager::ClearPins() {
    // VisiblePins is enough to find the objects, because ShowPin lists a pin before giving it one.
    for (const auto& pin : VisiblePins)
        if (SceneObject* o = pin->PinSceneObject.get()) {
            o->scene().runtime().Destroy(o);  // pooled ones too: they leave their pool for good
            pin->PinSceneObject.Reset(nullptr);
        }
    // The objects recorded here have just been destroyed, so none may be handed back to a pool.
    lent_.clear();
    Pins.clear();
    VisiblePins.clear();
}

// The bounds come first: the screen corners in Map_EndMove are computed from the image position
// they update.
void MapManager::Refresh() {
    if (mapMove) mapMove->UpdateBounds();
    Map_EndMove();
}

void MapManager::PlacePinObject(SceneObject& object, const Vec3& rigPosition) const { Place(object, sceneObject(), rigPosition); }

// Returns the first match in list order, or null when no pin has the id.
std::shared_ptr<MapPin> MapManager::FindPin(const std::string& id) const {
    for (const auto& p : Pins)
        if (p->Id == id) return p;
    return nullptr;
}

// Decides which pins are shown, after a move, a route change or a new mark. Pins are filtered by
// zoom and screen, ordered by Force, and those with Force None must also keep their distance from
// pins already shown. Objects of pins that stay are reused.
void MapManager::Map_EndMove() {
    const float o = CameraSize();
    const Vec2 from = CalculateCoordinates({0, 0});
    const Vec2 to = CalculateCoordinates({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    using F = MapPin::ForceType;
    std::vector<std::shared_ptr<MapPin>> candidates;
    const bool polar = mapMove && mapMove->Polar;
    for (const auto& pin : Pins) {
        // The zoom range includes its lower end but not its upper: with ZoomTo 0 and ZoomFrom 0.1
        // a pin shows at size 0.05 but not at 0.1. ShowAlways skips this test, yet the pin must
        // still be on the screen in the flat map.
        const bool eligible = (pin->ZoomTo <= o && o < pin->ZoomFrom && pin->Force != F::ForceHide) || pin->Force == F::ShowAlways;
        if (!eligible) continue;
        if (!polar) {
            if (pin->Latitude < from.y || pin->Latitude > to.y) continue;
            // When the view crosses the date line, the left edge has the larger longitude. From
            // 170 to -170, a pin at 175 passes the first half and one at -175 the second, while 0
            // fails both.
            const bool inLon = from.x < to.x ? pin->Longitude >= from.x && pin->Longitude <= to.x
                                             : (pin->Longitude >= from.x && pin->Longitude <= 180) ||
                                                   (pin->Longitude >= -180 && pin->Longitude <= to.x);
            if (!inLon) continue;
        }
        candidates.push_back(pin);
    }
    // Higher Force values are placed first. The stable sort keeps list order among equals, so of
    // two colliding None pins the one added earlier wins.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a->Force) > static_cast<int>(b->Force); });
    const std::set<MapPin*> chosen = [&] {
        std::set<MapPin*> s;
        for (const auto& c : candidates) s.insert(c.get());
        return s;
    }();
    // None pins are decided again; the ones shown before keep their objects for the moment, so a
    // pin shown again in this pass is not destroyed and made anew.
    std::vector<std::shared_ptr<MapPin>> parked;
    // Works on a copy because both branches remove entries from VisiblePins.
    for (const auto& pin : std::vector<std::shared_ptr<MapPin>>(VisiblePins)) {
        if (!chosen.count(pin.get())) {
            HidePin(pin);
        } else if (pin->Force == F::None) {
            VisiblePins.erase(std::find(VisiblePins.begin(), VisiblePins.end(), pin));
            parked.push_back(pin);
        }
    }
    // The distance grows with the visible size, so the spacing on the screen stays the same: size
    // 0.2 gives 0.018, size 1 gives 0.09.
    const float limit = o * 0.09f;
    std::set<MapPin*> shownNow;
    // Taken after the None pins were set aside, so it holds just the pins with another Force that
    // remain on show.
    for (const auto& v : VisiblePins) shownNow.insert(v.get());
    for (const auto& pin : candidates) {
        if (shownNow.count(pin.get())) continue;  // still shown from an earlier pass
        pin->Position = Map1Position() + CalculateRelativePosition(pin->Latitude, pin->Longitude);
        if (pin->Force == F::None) {
            bool collides = false;
            // Pins are compared within their own Level alone, so a city and an airport on
            // different levels may overlap. Forced pins are not tested themselves, but once shown
            // they block None pins near them.
            for (const auto& shown : VisiblePins)
                if (shown->Level == pin->Level && glm::distance(shown->Position, pin->Position) < limit) {
                    collides = true;
                    break;
                }
            if (collides) continue;
        }
        ShowPin(pin);
    }
    // Parked pins that lost their place are no longer in VisiblePins but still hold an object;
    // HidePin gives it back.
    for (const auto& pin : parked)
        if (!shownNow.count(pin.get()) && std::find(VisiblePins.begin(), VisiblePins.end(), pin) == VisiblePins.end()) HidePin(pin);
    if (mapMove) mapMove->RepositionDoubleMap();
}

// Fractions of the screen make the drag limit independent of the resolution. A screen without size
// gives zero instead of a division by zero.
Vec2 MapManager::ScreenFraction(Vec2 pixels) const {
    if (Screen::width <= 0 || Screen::height <= 0) return Vec2(0);
    return pixels / Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}

void MapManager::MapTouchDown(Vec2 position) {
    lastTouchPosition = ScreenFraction(position);
    MovingAmount = 0;
}

void MapManager::MapTouchMove(Vec2 position) {
    const Vec2 f = ScreenFraction(position);
    // Adds up the path and not the distance from the start: a finger that moves 0.1 out and 0.1
    // back has moved 0.2 and does not count as a tap by returning.
    MovingAmount += glm::distance(lastTouchPosition, f);
    lastTouchPosition = f;
}

void MapManager::MapTouchUp(Vec2 position) {
    if (MovingAmount < kDragLimit) MapClick(position);
}

// Finds the nearest tappable pin and tells both the in-flight map and the open menu page. A frozen
// map, or one without a pin group, ignores taps.
void MapManager::MapClick(Vec2 position) {
    if (!mapMove || mapMove->Frozen || !pinFixedGroupManager) return;
    const Vec2 c = CalculateCoordinates(position);
    // The catch radius widens with the camera size, so pins remain easy to hit when zoomed out.
    const float radius = baseDistanceForClick + variabileDistanceForClick * CameraSize();
    std::shared_ptr<MapPin> pin = pinFixedGroupManager->nearAt(Vec3(c, 0), radius);
    if (!pin) return;
    if (MapInGame* map = MapInGame::instance.get()) map->MapSelectionChanged(pin);
    if (MenuMaster* pages = MenuMaster::instance.get())
        if (MenuView* page = pages->ActiveMenuView.get()) page->sceneObject().SendMessage("MapSelectionChanged", pin);
}

// These overloads pass on to the MapZoom on the same object; without that component they do
// nothing.
void MapManager::Zoom(float lat, float lon, float target) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->Zoom(lat, lon, target);
}
void MapManager::Zoom(float lat, float lon) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->Zoom(lat, lon);
}
void MapManager::ZoomAndReset(float lat, float lon) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->ZoomAndReset(lat, lon);
}
void MapManager::Zoom(float target) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->Zoom(target);
}
void MapManager::ZoomImmediate(float lat, float lon, float target) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->ZoomImmediate(lat, lon, target);
}
void MapManager::ZoomImmediate(float lat, float lon) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->ZoomImmediate(lat, lon);
}
void MapManager::ZoomImmediate(float target) {
    if (auto* z = sceneObject().GetComponent<MapZoom>()) z->ZoomImmediate(target);
}
