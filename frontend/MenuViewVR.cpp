// The virtual-reality page.
#include "frontend/MenuViewVR.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewSim.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Sets up and serves the page that launches the play item named by kPlayItem. Build lays out the
// frame and binds three buttons to the page's methods. StartVR works on the play item that
// StartCopy returns, gives it a random jet and, if one is found, a random scenario, makes it
// Master's selection and then opens the Loading page; if there is no play item it logs an error
// and stays where it is.
void MenuViewVR::StartVR() {
    auto p = MenuViewSim::StartCopy(kPlayItem);
    if (!p) {
        Log::Error("VR: no play item " + std::string(kPlayItem));
        return;
    }
    // A draw of 0.7 gives HAR, while 0.5 or less gives F35.
    p->aircraft = Random::Global().Value() > 0.5f ? "HAR" : "F35";
    // With no scenario to draw, sceneName and ScenarioName keep the values they came with.
    if (auto s = Master::GetRandomScenario()) {
        p->sceneName = s->Scene;
        p->ScenarioName = s->ID;
    }
    // The selection is set before the page changes, so it is in place when Loading opens.
    Master::SetSelectedPlayBox(p);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}

void MenuViewVR::Meteo() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Meteo");
}

void MenuViewVR::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

void MenuViewVR::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "VR");
    auto& page = body.parent()->AddComponent<MenuViewVR>();
    page.Main.Reset(&body);
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {900, 460}).sceneObject();
    Label& title = Text(frame, "Title", {0.5f, 1}, {0, -24}, {860, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("G601ButtonTitle");
    Label& text = Text(frame, "Description", {0.5f, 1}, {0, -100}, {800, 200}, 22);
    text.SetAlignment(TextAlign::Center);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey("G601ButtonDescr");
    Ref<MenuViewVR> ref(&page);
    // Turns a method pointer into a click handler. The handler holds a Ref and tests it at each
    // click, so it does nothing when there is no page behind it.
    auto call = [ref](void (MenuViewVR::*m)()) {
        return [ref, m] {
            if (MenuViewVR* p = ref.get()) (p->*m)();
        };
    };
    Button& back = AddButton(frame, "BtnBack", "page_back", {0.5f, 0}, {-260, 50}, {220, 60}, call(&MenuViewVR::Back));
    Button& meteo = AddButton(frame, "BtnMeteo", "page_meteo", {0.5f, 0}, {0, 50}, {220, 60}, call(&MenuViewVR::Meteo));
    Button& start = AddButton(frame, "BtnStart", "page_start", {0.5f, 0}, {260, 50}, {220, 60}, call(&MenuViewVR::StartVR));
    LinkRow({&back, &meteo, &start});
    page.FirstControlFocus.Reset(&start.sceneObject());
}
