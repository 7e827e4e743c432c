// The vehicle detail page: texts, model, fuel line and leaving.
#include "frontend/MenuViewAircraft.h"

#include "core/AircraftItem.h"
#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Ui.h"
#include "frontend/AircraftMenu.h"
#include "frontend/MenuMaster.h"
#include "frontend/ModelStage.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

namespace {

// Lays out and runs the page for the selected vehicle. Build makes the widgets once, with one
// stand per catalogue vehicle; InitView fills them from the selected item at each opening and puts
// a fresh model on the matching stand. The slider writes its value into the item through
// FuelChanged, and Home stores that setting, destroys the model and opens the home page. The
// selected item is fetched anew in each method instead of being kept.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kBottomLeft{0, 0}, kTopLeft{0, 1};

void Open(const char* page) {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView(page);
}

}  // namespace

MenuViewAircraft& MenuViewAircraft::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Aircraft");
    // The component goes on the parent of the body, while Main points at the body itself.
    auto& page = body.parent()->AddComponent<MenuViewAircraft>();
    page.Main.Reset(&body);
    SceneObject& holder = ModelStage::AddModelView(body);
    // The stand's name is the vehicle id, which InitView compares with the selected item's ID to
    // find the place for the model.
    for (const auto& vehicle : Master::Aircrafts()) page.Aircrafts.emplace_back(&holder.CreateChild(vehicle->ID));
    Label& title = Text(body, "LblAircraftTitle", kTop, {0, -30}, {1000, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    page.LblAircraftTitle.Reset(&title);
    SceneObject& sheet = Box(body, "Sheet", kLeft, {30, 60}, {420, 330}).sceneObject();
    page.LblAircraftDetails.Reset(&Text(sheet, "LblAircraftDetails", kTopLeft, {0, 0}, {0, 0}, 20));
    SceneObject& fuel = Box(body, "Fuel", kBottom, {0, 100}, {900, 120}).sceneObject();
    Label& caption = Text(fuel, "Caption", kTopLeft, {30, -14}, {300, 30}, 20);
    caption.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_aircraft_fuel");
    // The callbacks capture this Ref instead of the page's address and test it at each call, so
    // nothing runs once it gives null.
    Ref<MenuViewAircraft> ref(&page);
    page.SldFuel.Reset(&AddSlider(fuel, "SldFuel", {340, -30}, 0, [ref] {
        if (MenuViewAircraft* p = ref.get()) p->FuelChanged();
    }));
    Label& line = Text(fuel, "LblFuel", kTopLeft, {30, -66}, {840, 36}, 22);
    page.LblFuel.Reset(&line);
    Button& home = AddButton(body, "BtnHome", "page_back", kBottomLeft, {150, 50}, {220, 56}, [ref] {
        if (MenuViewAircraft* p = ref.get()) p->Home();
    });
    page.FirstControlFocus.Reset(&home.sceneObject());
    return page;
}

void MenuViewAircraft::InitView() {
    MenuView::InitView();
    ModelStage::ResetModelView(Main.get(), Vec3(0, 90, 0));
    auto item = Master::SelectedAircraftItem();
    if (!item) return;
    if (Label* l = LblAircraftTitle.get()) l->SetText(item->Name);
    if (Label* l = LblAircraftDetails.get()) l->SetText(item->Details);
    // The model of an earlier opening goes first, otherwise two would stand on the page after a
    // second InitView.
    if (SceneObject* old = aircraft.get()) sceneObject().scene().runtime().Destroy(old);
    aircraft.Reset(nullptr);
    for (auto& stand : Aircrafts) {
        SceneObject* s = stand.get();
        if (!s || s->name() != item->ID) continue;
        const std::string name = AircraftMenu::TemplateName(item->ID);
        Log::Info("MenuViewAircraft: " + name);
        SceneObject* model = sceneObject().scene().runtime().Instantiate(name, &s->transform());
        if (!model) break;
        model->transform().SetLocalPosition(Vec3(0));
        model->transform().SetLocalRotation(kIdentity);
        // The model stands in the air here: its drop shadow would only float below it.
        if (SceneObject* shadow = model->FindInDescendants("Shadow", true)) shadow->SetActive(false);
        aircraft.Reset(model);
    }
    // The stored load goes into the slider before FuelChanged runs, because that method reads the
    // slider and writes its value back to the item.
    if (Slider* s = SldFuel.get()) s->SetValue(item->GetSettingFuel());
    FuelChanged();
}

void MenuViewAircraft::FuelChanged() {
    auto item = Master::SelectedAircraftItem();
    Slider* s = SldFuel.get();
    if (!item || !s) return;
    item->currentSettingFuel = s->value();
    const float kg = item->GetFuelKg(s->value());
    // The text gets the fuel and the total: with 2000 kg of fuel and an empty weight of 6000 the
    // two numbers are 2000 and 8000.
    if (Label* l = LblFuel.get())
        l->SetText(Format(Master::AppCulture(), Localization::Get("AircraftFuelLine"), kg, kg + item->EmptyWeight));
}

void MenuViewAircraft::Home() {
    // FuelChanged only sets the value in memory; this call is what stores it, also when the page
    // is left through Back.
    if (auto item = Master::SelectedAircraftItem()) item->SaveSettingFuel();
    if (SceneObject* model = aircraft.get()) sceneObject().scene().runtime().Destroy(model);
    aircraft.Reset(nullptr);
    Open("Home");
}
