// The airport card of the route page.
#include "maps/AirportPopUp.h"

#include <map>

#include "cockpit/controls/SingleControlManager_Hider.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTexture.h"
#include "maps/MapPin.h"
#include "maps/MenuViewWorld.h"
#include "world/TW_Airport.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;

namespace {
// The sprite pictures, read once a run.
TexturePtr SpriteTexture(const std::string& name) {
    static std::map<std::string, TexturePtr> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    TexturePtr tex;
    const std::string path = AirportPopUp::kSpriteFolder + name;
    if (Resources::Exists(path))
        if (auto image = Resources::LoadImage(path)) tex = std::make_shared<Texture>(std::move(*image), path);
    // A missing or unreadable picture is stored as null too, so that name is not looked for on
    // disk again.
    loaded[name] = tex;
    return tex;
}

void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.get()) s->SetActive(on);
}
}  // namespace

void AirportPopUp::Awake() {
    AnswerMessage("Hided", [this] { Hided(); });
    AnswerMessage("Showed", [this] { Showed(); });
}

// Counts a missing slide control as sliding, so Add and Remove do nothing without one, nor while
// the card is hidden.
bool AirportPopUp::Sliding() const {
    const SingleControlManager_Hider* h = hider.get();
    return !h || h->isHide() || h->isMoving();
}

// Keeps the pin for Add and Remove, which act on it and not on currentAirport. A null pin clears
// the stored one and leaves the card as it stands.
void AirportPopUp::ShowAirport(const std::shared_ptr<MapPin>& selectedPin) {
    pin = selectedPin;
    if (pin) ShowAirport(pin->Id);
}

// The card's texts change only while it is hidden. A card at rest out of view is filled at once
// through Hided, one still moving out waits for the "Hided" message, and one showing another
// airport is sent out first. Asking again for the airport on show does nothing.
void AirportPopUp::ShowAirport(const std::string& ident) {
    SingleControlManager_Hider* h = hider.get();
    if (!h) return;
    if (h->isHide()) {
        nextAirport = ident;
        if (!h->isMoving()) Hided();
    } else if (currentAirport != ident) {
        nextAirport = ident;
        h->SetHide(true);  // filled once it is out
    }
}

void AirportPopUp::Hide() {
    if (SingleControlManager_Hider* h = hider.get()) h->SetHide(true);
    // With no airport pending, the "Hided" message that follows finds nothing to show and the card
    // stays out.
    nextAirport.reset();
}

// Fills the hidden card from nextAirport and slides it in. An unknown airport is logged and
// dropped, so the card stays hidden and currentAirport keeps its old value.
void AirportPopUp::Hided() {
    if (!nextAirport) return;
    std::shared_ptr<TW_Airport> a = TW_Main::getAirport(*nextAirport);
    if (!a) {
        Log::Warning("airport card: no airport " + *nextAirport);
        nextAirport.reset();
        return;
    }
    if (Label* l = title.get()) l->SetText(a->Ident);
    if (Label* l = description.get()) l->SetText(a->Name);
    if (Label* l = detail.get()) l->SetText(a->Continent + ", " + a->Country + ", " + a->City + " " + a->ToDecimalGradeString());
    currentAirport = *nextAirport;
    nextAirport.reset();
    if (SingleControlManager_Hider* h = hider.get()) h->SetHide(false);
    const auto& plan = TW_Main::FlightPlan;
    // An airport can stand in the route more than once; only zero or more than zero matters below.
    // Without a plan the count stays 0.
    size_t n = 0;
    if (plan)
        for (const auto& p : plan->Points()) n += p->Ident == currentAirport;
    const MenuViewWorld* page = menuViewWorld.get();
    const bool route = page && page->mapMode == MenuViewWorld::MapMode::Route;
    // In route mode exactly one of the two buttons shows; in other modes, or without a page,
    // neither does.
    Show(ButtomAdd, route && n == 0);
    Show(ButtomRemove, route && n > 0);
    ShowRole(n > 0 ? currentAirport : std::string());
}

void AirportPopUp::ShowRole(const std::string& ident) {
    pointTypeSprite.clear();
    const auto& plan = TW_Main::FlightPlan;
    if (plan && !ident.empty()) {
        const auto& points = plan->Points();
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i]->Ident == ident) {
                // In a route A, B, C the sprites are takeoff for A, takeoffland for B and land for
                // C. A lone point counts as takeoff, and in A, B, A the search stops at the first
                // A, which gives takeoff.
                pointTypeSprite = i == 0 ? "fp_takeoff" : i + 1 == points.size() ? "fp_land" : "fp_takeoffland";
                break;
            }
    }
    if (UiTexture* t = pointType.get()) {
        t->sceneObject().SetActive(!pointTypeSprite.empty());
        if (!pointTypeSprite.empty()) t->SetTexture(SpriteTexture(pointTypeSprite));
    }
}

void AirportPopUp::Add() {
    if (Sliding()) return;
    Log::Info("Add()");
    MenuViewWorld* page = menuViewWorld.get();
    if (!page || !pin) return;
    Log::Info("Add() ok");
    page->AddToRoute(pin);
    Show(ButtomAdd, false);
    Show(ButtomRemove, true);
    // Called after the page has handled the pin, because the role is read afresh from the plan.
    ShowRole(pin->Id);
}

void AirportPopUp::Remove() {
    if (Sliding()) return;
    MenuViewWorld* page = menuViewWorld.get();
    if (!page || !pin) return;
    page->RemoveFromRoute(pin);
    Show(ButtomAdd, true);
    Show(ButtomRemove, false);
    // The role shown goes with the airport's first point left in the route, if any.
    ShowRole(pin->Id);
}
