// The second model page.
#include "frontend/MenuViewAircraft1.h"

#include "core/Master.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/AircraftMenu.h"
#include "frontend/MenuMaster.h"
#include "frontend/ModelStage.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Shows the selected vehicle's model on a page of its own and leads back to the page "Extra".
// Build makes the model view and its button; InitView resets the view at each opening but makes a
// new model only when needed, remembering in modelOf_ which vehicle the present one belongs to.
MenuViewAircraft1& MenuViewAircraft1::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Aircraft1");
    auto& page = body.parent()->AddComponent<MenuViewAircraft1>();
    page.Main.Reset(&body);
    ModelStage::AddModelView(body);
    Ref<MenuViewAircraft1> ref(&page);
    Button& back = AddButton(body, "BtnExtra", "page_back", Vec2(0, 0), {150, 50}, {220, 56}, [ref] {
        if (MenuViewAircraft1* p = ref.get()) p->Extra();
    });
    page.FirstControlFocus.Reset(&back.sceneObject());
    return page;
}

void MenuViewAircraft1::InitView() {
    MenuView::InitView();
    ModelStage::ResetModelView(Main.get(), Vec3(0));
    // The model is made when the page first shows it, and again when the vehicle changed.
    const std::string id = Master::Aircraft();
    SceneObject* holder = Main ? Master::FindGO(*Main, "Holder") : nullptr;
    // The model is kept only if it still exists, still has a parent and belongs to the selected
    // id.
    if (!holder || (aircraft && aircraft->transform().parent() && modelOf_ == id)) return;
    if (SceneObject* old = aircraft.get()) sceneObject().scene().runtime().Destroy(old);
    aircraft.Reset(sceneObject().scene().runtime().Instantiate(AircraftMenu::TemplateName(id), &holder->transform()));
    // If the model could not be made, aircraft stays null and the next opening tries again despite
    // the matching id.
    modelOf_ = id;
}

void MenuViewAircraft1::Extra() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Extra");
}
