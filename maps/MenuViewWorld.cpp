// The world-map page: modes, pins, the route's drawing and editing, and its layout.
#include "maps/MenuViewWorld.h"

#include <algorithm>
#include <any>
#include <set>
#include <unordered_map>

#include "cockpit/controls/SingleControlManager_Hider.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/PageKit.h"
#include "maps/AirportPopUp.h"
#include "maps/MapManager.h"
#include "maps/MapMove.h"
#include "maps/MapPin.h"
#include "maps/MapRig.h"
#include "maps/PinFixedGroup.h"
#include "maps/PinFixedGroupManager.h"
#include "maps/TW_WaypointRender.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;
using namespace PageKit;
using F = MapPin::ForceType;

namespace {
// Runs the world-map page, where a tap on an airport label opens its card and, depending on the
// mode, edits a route, picks a single airport or does nothing. InitView chooses the mode from the
// selected play item, then refills the map manager's pins. The flight plan in TW_Main is the state
// the page works on: adding, removing and resetting change the plan first and then call
// BuildRoute, which brings pins, icons, the confirm button and the total distance in line with it.
// Confirm stores the route, while Home goes back to the stored one. Build creates the page, its
// map rig and the airport card and ties them together.
constexpr const char* kLabel = "AirportLabel";
// Also the beginning of kRoutePointPrefix, so a test for this prefix finds the pins of airports
// and of other waypoints alike.
constexpr const char* kRoutePrefix = "ROUTE";
constexpr const char* kRoutePointPrefix = "ROUTEPOINT";

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// When the user's plan exists and no plan is active, both pointers end up sharing one object, so
// edits on this page change the user's plan in memory at once. The result is a reference to the
// static pointer, not a copy of it.
std::shared_ptr<TW_FlightPlan>& ActivePlan() {
    TW_Main::Init();
    if (!TW_Main::FlightPlan) TW_Main::FlightPlan = TW_Main::UserFlightPlan ? TW_Main::UserFlightPlan : std::make_shared<TW_FlightPlan>();
    return TW_Main::FlightPlan;
}

void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.get()) s->SetActive(on);
}

MenuMaster* Pages() { return MenuMaster::instance.get(); }
}  // namespace

void MenuViewWorld::Awake() {
    // The pointer form of any_cast gives null for a payload of another type, so a message that
    // does not carry exactly a shared_ptr<MapPin> is ignored.
    AnswerMessage("MapSelectionChanged", [this](const MessageArg& a) {
        if (const auto* pin = std::any_cast<std::shared_ptr<MapPin>>(&a)) MapSelectionChanged(*pin);
    });
}

void MenuViewWorld::InitView() {
    Show(MapRoot, true);
    MenuView::InitView();
    TW_Main::Init();
    const std::shared_ptr<PlayBox>& item = Master::SelectedPlayBox();
    // No item at all also means Route. An item of a type not listed here leaves mapMode as it was.
    if (!item || item->ID == "0105") mapMode = MapMode::Route;
    else if (item->playBoxType == PlayBoxType::Mission || item->playBoxType == PlayBoxType::Tutorials) mapMode = MapMode::View;
    else if (item->playBoxType == PlayBoxType::FreeFlight) mapMode = MapMode::Single;
    // Not the same as Route mode: item "0105" opens the page in Route mode too, but there Confirm
    // goes on to "Loading".
    openedForPlan = !item;
    const auto& plan = ActivePlan();
    if (mapMode == MapMode::Route) {
        Show(resetButton, true);
        // The route's first target becomes the airport to open on. This has to come before the
        // lookup below, which reads DefaultAirport.
        if (!plan->Targets().empty()) TW_Main::DefaultAirport = plan->Targets().front()->Ident;
    } else {
        if (item) TW_Main::DefaultAirport = item->AirportIdent;
        Show(resetButton, false);
    }
    defaultAirport = TW_Main::getAirport(TW_Main::DefaultAirport);
    if (!defaultAirport) Log::Warning("world map: no airport " + TW_Main::DefaultAirport + " to open on");
    LoadDefaultMapPins();
    MapManager* manager = mapManager.get();
    if (manager && defaultAirport) {
        if (mapMode != MapMode::Route) {
            // Outside Route mode the map goes to the airport at each opening. In Route mode it
            // does so only on request and with a wider view, 0.2 against 0.028; the request is
            // cleared after use, so the next opening leaves the view alone.
            manager->Zoom(defaultAirport->Latitude, defaultAirport->Longitude, 0.028f);
        } else if (Master::requestAutoSetMap()) {
            manager->Zoom(defaultAirport->Latitude, defaultAirport->Longitude, 0.2f);
            Master::SetRequestAutoSetMap(false);
        }
    }
    if (manager) {
        manager->baseDistanceForClick = 30;
        manager->variabileDistanceForClick = 300;
    }
    if (mapMode == MapMode::Route)
        if (AirportPopUp* popup = airportPopup.get()) popup->Hide();
    StartCoroutine(RefreshSoon());
}

// In Route mode this repeats, one frame later, the message BuildRoute has already sent during
// InitView. In the other modes BuildRoute is not run on opening, so this is the only one sent from
// here.
Routine MenuViewWorld::RefreshSoon() {
    co_await NextFrame();
    if (MapManager* manager = mapManager.get()) manager->sceneObject().SendMessage("RouteChanged");
}

void MenuViewWorld::CloseView() {
    Show(MapRoot, false);
    MenuView::CloseView();
}

// Starts from an empty pin list, so pinSelector and the airport pins are new objects after each
// call and pins kept from before no longer match by pointer. The confirm button is hidden first;
// either BuildRoute or the end of this method decides whether it returns.
void MenuViewWorld::LoadDefaultMapPins() {
    Show(confirmButton, false);
    MapManager* manager = mapManager.get();
    if (!manager) return;
    manager->ClearPins();
    PinFixedGroup::ResetCycling();
    // Begins hidden at latitude and longitude 0. It gets its real place from RefreshPin once there
    // is an airport to mark.
    pinSelector = std::make_shared<MapPin>("PINSELECTION", 0, 0, 0, 0.04f, 0, "", "", "PinSelection", 2, F::ForceHide, 0, nullptr);
    manager->Pins.push_back(pinSelector);
    for (const TW_City& c : TW_Main::Cities)
        manager->Pins.push_back(std::make_shared<MapPin>(MapPin::CITY_ID_PREFIX + c.Name, c.Latitude, c.Longitude, 0, 2, 0, c.Name, "",
                                                         "CityBlack", 0, F::None, 0, nullptr));
    auto group = std::make_shared<PinFixedGroupManager>(10, 360);
    for (const auto& a : TW_Main::Airports) {
        // The bare identifier serves as the pin's Id; BuildRoute finds an airport's label by it,
        // and AddToRoute looks the airport up with it.
        auto pin = std::make_shared<MapPin>(a->Ident, a->Latitude, a->Longitude, a->Orientation, 0.04f, 0, a->Ident, a->Name, kLabel, 1,
                                            F::DontMatchColliding, 0, a);
        group->Add(pin);
        manager->Pins.push_back(pin);
    }
    manager->pinFixedGroupManager = group;  // only the airport labels can be tapped here
    if (mapMode == MapMode::Route) {
        BuildRoute();
        return;
    }
    pinSelector->Force = F::ShowAlways;
    if (defaultAirport) manager->RefreshPin(pinSelector, defaultAirport->Coordinate());
    if (AirportPopUp* popup = airportPopup.get()) popup->ShowAirport(TW_Main::DefaultAirport);
    Show(confirmButton, true);
}

// Updates the pins by difference instead of building them anew. "old" starts with every route pin
// and "hiddenLabels" with every hidden airport label; each point still on the route takes its own
// out, and what remains is removed or shown again. If B is dropped from the route A, B, then
// ROUTEA and label A are taken out, ROUTEB is erased and label B returns.
void MenuViewWorld::BuildRoute() {
    MapManager* manager = mapManager.get();
    const auto& plan = ActivePlan();
    if (!manager) return;
    std::set<MapPin*> old;
    std::unordered_map<std::string, std::shared_ptr<MapPin>> byId;
    std::set<MapPin*> hiddenLabels;
    for (const auto& p : manager->Pins) {
        if (StartsWith(p->Id, kRoutePrefix)) {
            old.insert(p.get());
            byId[p->Id] = p;
        } else if (p->ResourceName == kLabel) {
            byId.emplace(p->Id, p);  // an airport's label, by its identifier
            if (p->Force == F::ForceHide) hiddenLabels.insert(p.get());
        }
    }
    TW_WaypointRender* icons = waypointMap.get();
    if (icons) icons->Clear();
    const auto& points = plan->Points();
    const Transform* rig = manager->sceneObject().transform().parent();
    const Vec3 map1 = Map1 ? Map1->transform().localPosition() : Vec3(0);
    std::unordered_map<std::string, size_t> firstIndex;
    // emplace keeps the first index of a repeated identifier, so its occurrences share one pin:
    // XYZ at 2 and 5 gives "ROUTEPOINTXYZ2" both times. If an earlier point is removed the index
    // shifts, and the pin is replaced under its new Id.
    for (size_t i = 0; i < points.size(); ++i) firstIndex.emplace(points[i]->Ident, i);
    int laid = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TW_Waypoint& point = *points[i];
        // The start is tested first, so a route of one point shows a start and no end. Only
        // airport pins use the role.
        const char* role = i == 0 ? "RoutePointStart" : i + 1 == points.size() ? "RoutePointEnd" : "RoutePointMiddle";
        if (!point.isAirport()) {
            // The limit counts points, not the three copies drawn of each. Points beyond it get no
            // icon but still get their pin below.
            if (icons && laid++ < kMaxIcons) {
                const Vec3 p = map1 + manager->CalculateRelativePosition(point.Latitude, point.Longitude);
                const Transform& frame = icons->sceneObject().transform();
                // The world picture repeats every 4 units, so each icon is laid once in place and
                // once a full width to either side. An icon at x = 1.5 also appears at 5.5 and
                // -2.5, and so shows on the neighbouring copies too.
                for (float dx : {0.0f, MapRig::kWorldWidth, -MapRig::kWorldWidth}) {
                    // p is in the frame of the manager's parent, the icons need their own frame,
                    // so the point goes through world space. Without a parent, local and world
                    // coordinates are the same.
                    const Vec3 world = rig ? rig->TransformPoint(p + Vec3(dx, 0, 0)) : p + Vec3(dx, 0, 0);
                    icons->AddWayPoint(point.IconId(), frame.InverseTransformPoint(world) + Vec3(0, 0, -5.5f), 0.01640625f, 0.025f);
                }
            }
            const std::string id = kRoutePointPrefix + point.Ident + std::to_string(firstIndex[point.Ident]);
            if (auto it = byId.find(id); it != byId.end()) {
                old.erase(it->second.get());
            } else {
                auto pin = std::make_shared<MapPin>(id, point.Latitude, point.Longitude, 0, 0.25f, 0, point.Ident, point.Description(),
                                                    "RoutePointWaypoint", 3, F::DontMatchColliding, 0, nullptr);
                manager->Pins.push_back(pin);
                byId[id] = pin;
            }
            continue;
        }
        const std::string id = kRoutePrefix + point.Ident;
        auto label = byId.find(point.Ident);
        if (auto it = byId.find(id); it == byId.end()) {
            auto pin = std::make_shared<MapPin>(id, point.Latitude, point.Longitude, 0, 0.04f, 0, point.Ident, point.Description(), role, 2,
                                                F::ShowAlways, 0, nullptr);
            manager->Pins.push_back(pin);
            byId[id] = pin;
            // The route symbol takes the label's place; the hidden label can still be tapped.
            if (label != byId.end()) label->second->Force = F::ForceHide;
        } else {
            const std::shared_ptr<MapPin>& pin = it->second;
            // An airport that occurs twice has one pin, and its last occurrence sets the look: on
            // the route A, B, A the pin of A ends up as the end point.
            pin->ResourceName = role;
            manager->HidePin(pin);  // shown anew with its new look by the visibility pass
            old.erase(pin.get());
            // Still on the route, so its label must stay hidden and is kept out of the restoring
            // step at the end.
            if (label != byId.end()) hiddenLabels.erase(label->second.get());
        }
    }
    if (icons) icons->BuildMesh();
    auto& pins = manager->Pins;
    // Erasing waits until the loop is over, since only then is it known which pins no point has
    // claimed. The raw pointers in "old" stay valid because byId still owns the pins.
    pins.erase(std::remove_if(pins.begin(), pins.end(), [&](const std::shared_ptr<MapPin>& p) { return old.count(p.get()) > 0; }),
               pins.end());
    for (const auto& p : pins)
        if (hiddenLabels.count(p.get())) p->Force = F::DontMatchColliding;
    Show(confirmButton, !plan->Targets().empty());
    manager->sceneObject().SendMessage("RouteChanged");
    // 0.54 turns kilometres into nautical miles: 1000 becomes 540.0 nm.
    if (Label* l = LblTotalDistance.get()) l->SetText(Format(Master::AppCulture(), "{0:#,##0.0} nm", plan->TotalDistance * 0.54f));
}

// Reacts to airport labels only; city, route and selection pins are dropped by the first test. In
// Route mode a tap marks the airport and opens its card without changing the plan, and a second
// tap on the same label closes both. In Single mode the tap already sets the default airport,
// without waiting for Confirm.
void MenuViewWorld::MapSelectionChanged(const std::shared_ptr<MapPin>& pin) {
    MapManager* manager = mapManager.get();
    AirportPopUp* popup = airportPopup.get();
    if (!pin || pin->ResourceName != kLabel || !manager || !pinSelector) return;
    switch (mapMode) {
        case MapMode::Route:
            if (pinSelector->Force == F::ShowAlways && popup && popup->pin == pin) {
                pinSelector->Force = F::ForceHide;
                manager->RefreshPin(pinSelector, pin->Coordinate());
                popup->Hide();
            } else {
                pinSelector->Force = F::ShowAlways;
                manager->RefreshPin(pinSelector, pin->Coordinate());
                if (popup) popup->ShowAirport(pin);
            }
            break;
        case MapMode::Single:
            pinSelector->Force = F::ShowAlways;
            manager->RefreshPin(pinSelector, pin->Coordinate());
            if (popup) popup->ShowAirport(pin);
            TW_Main::SetDefaultAirport(pin->Id);
            break;
        case MapMode::View: break;
    }
}

void MenuViewWorld::AddToRoute(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    Log::Info("Add Airport " + pin->Id);
    const auto& plan = ActivePlan();
    // Only the last target is compared, so an airport cannot follow itself directly, but this test
    // lets A be added again after A, B.
    if (!plan->Targets().empty() && plan->Targets().back()->Ident == pin->Id) return;
    std::shared_ptr<TW_Airport> airport = TW_Main::getAirport(pin->Id);
    if (!airport) {
        Log::Warning("world map: no airport " + pin->Id + " to add to the route");
        return;
    }
    plan->AddTarget(airport);
    BuildRoute();  // which tells the map the route changed
}

void MenuViewWorld::RemoveFromRoute(const std::shared_ptr<MapPin>& pin) {
    if (!pin) return;
    Log::Info("Remove Airport " + pin->Id);
    // An unsuccessful removal leaves the plan as it was, so the pins need no rebuild.
    if (ActivePlan()->RemoveAirport(pin->Id)) BuildRoute();
}

// The user's plan is reloaded in place, so where the active plan is the same object its edits are
// undone as well.
void MenuViewWorld::Home() {
    // The stored plan replaces what was edited here; nothing stored means no plan.
    if (const auto& user = TW_Main::UserFlightPlan)
        if (!user->LoadData()) user->Reset();
    if (MenuMaster* pages = Pages()) pages->Back();
}

void MenuViewWorld::Reset() {
    Log::Info("RESET");
    if (MapManager* manager = mapManager.get(); manager && pinSelector) {
        pinSelector->Force = F::ForceHide;
        // The selector is refreshed at its own coordinate because only its visibility changes.
        manager->RefreshPin(pinSelector, pinSelector->Coordinate());
    }
    if (AirportPopUp* popup = airportPopup.get()) popup->Hide();
    ActivePlan()->Reset();
    // Must follow the plan's Reset, since BuildRoute compares the pins with the points the plan
    // holds at that moment.
    BuildRoute();
}

void MenuViewWorld::Confirm() {
    MenuMaster* pages = Pages();
    if (mapMode == MapMode::Route) {
        // The player's route is kept from here on, for the maps and the navigation of later flights.
        const auto& plan = ActivePlan();
        plan->SaveData();
        // A separate user plan object is filled from what was just saved, so saving has to come
        // first. If both are one object it already holds the route.
        if (TW_Main::UserFlightPlan && TW_Main::UserFlightPlan != plan) TW_Main::UserFlightPlan->LoadData();
    }
    // Checked only after saving, so the route is stored even when there is no page to go to.
    if (!pages) return;
    // Without a play item "Loading" would have nothing to start: the air-show page starts it.
    if (openedForPlan && pages->GetView("AirShow")) pages->LoadView("AirShow");
    else if (openedForPlan) pages->Back();
    else pages->LoadView("Loading");
}

MenuViewWorld& MenuViewWorld::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "World");
    auto& page = body.parent()->AddComponent<MenuViewWorld>();
    page.Main.Reset(&body);
    MapRig::WorldMap rig = MapRig::BuildWorld(ui.scene());
    page.MapRoot.Reset(rig.root);
    page.Map1.Reset(rig.map1);
    page.mapManager.Reset(rig.manager);
    page.waypointMap.Reset(rig.waypoints);
    Ref<MenuViewWorld> ref(&page);
    // The buttons keep a Ref and test it at each press, so a press does nothing once the Ref no
    // longer yields the page.
    auto call = [ref](void (MenuViewWorld::*m)()) {
        return [ref, m] {
            if (MenuViewWorld* p = ref.get()) (p->*m)();
        };
    };
    const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1};
    SceneObject& head = Box(body, "Head", kTop, {0, -12}, {520, 56}).sceneObject();
    Label& title = Text(head, "Title", {0.5f, 0.5f}, {0, 0}, {500, 44}, 28);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_world_title");
    SceneObject& total = Box(body, "Distance", kTopLeft, {16, -12}, {300, 56}).sceneObject();
    Label& caption = Text(total, "Caption", {0, 0.5f}, {12, 0}, {130, 40}, 20);
    caption.pivot = {0, 0.5f};
    caption.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_world_total");
    Label& distance = Text(total, "LblTotalDistance", {1, 0.5f}, {-12, 0}, {150, 40}, 24);
    distance.pivot = {1, 0.5f};
    distance.SetAlignment(TextAlign::Right);
    page.LblTotalDistance.Reset(&distance);
    Button& home = AddButton(body, "BtnHome", "page_back", kBottom, {-270, 40}, {240, 56}, call(&MenuViewWorld::Home));
    Button& reset = AddButton(body, "BtnReset", "page_world_reset", kBottom, {0, 40}, {240, 56}, call(&MenuViewWorld::Reset));
    Button& confirm = AddButton(body, "BtnConfirm", "page_world_confirm", kBottom, {270, 40}, {240, 56}, call(&MenuViewWorld::Confirm));
    page.resetButton.Reset(&reset.sceneObject());
    page.confirmButton.Reset(&confirm.sceneObject());
    LinkRow({&home, &reset, &confirm});
    // Home takes the first focus because this page never hides it, while the reset and confirm
    // buttons are hidden in some states.
    page.FirstControlFocus.Reset(&home.sceneObject());

    // The airport card, out to the right until an airport is tapped.
    Sprite& card = Box(body, "AirportPopUp", kTopRight, {-16, -84}, {380, 250});
    auto& popup = card.sceneObject().AddComponent<AirportPopUp>();
    popup.menuViewWorld.Reset(&page);
    page.airportPopup.Reset(&popup);
    popup.title.Reset(&Text(card.sceneObject(), "LblTitle", kTopLeft, {16, -12}, {260, 40}, 30));
    popup.description.Reset(&Text(card.sceneObject(), "LblDescription", kTopLeft, {16, -56}, {348, 60}, 20));
    popup.detail.Reset(&Text(card.sceneObject(), "LblDetail", kTopLeft, {16, -118}, {348, 56}, 17));
    auto& role = card.sceneObject().CreateChild("PointType").AddComponent<UiTexture>();
    role.SetAnchors(kTopRight, kTopRight);
    role.pivot = kTopRight;
    role.position = {-14, -10};
    role.size = {56, 56};
    role.sceneObject().SetActive(false);
    popup.pointType.Reset(&role);
    Ref<AirportPopUp> cardRef(&popup);
    auto cardCall = [cardRef](void (AirportPopUp::*m)()) {
        return [cardRef, m] {
            if (AirportPopUp* p = cardRef.get()) (p->*m)();
        };
    };
    // Add and Remove have the same place and size and would cover each other if both were active.
    Button& add = AddButton(card.sceneObject(), "BtnAdd", "page_world_add", kBottom, {0, 16}, {300, 52}, cardCall(&AirportPopUp::Add));
    Button& remove =
        AddButton(card.sceneObject(), "BtnRemove", "page_world_remove", kBottom, {0, 16}, {300, 52}, cardCall(&AirportPopUp::Remove));
    popup.ButtomAdd.Reset(&add.sceneObject());
    popup.ButtomRemove.Reset(&remove.sceneObject());
    auto& hider = card.sceneObject().AddComponent<SingleControlManager_Hider>();
    hider.hideDirection = HideDirection::Right;
    // The shift of 420 is more than the card's width of 380 plus its margin of 16, so the card
    // clears the right edge completely.
    hider.hideCoordinate = hider.showCoordinate + Vec2(420, 0);
    hider.showVelocity = 12;
    hider.hideVelocity = 10;
    // The card starts at its hidden place, so it is out of view before the first tap.
    // hideCoordinate must be set by then.
    card.position = hider.hideCoordinate;
    popup.hider.Reset(&hider);
    return page;
}
