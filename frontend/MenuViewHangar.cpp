// The hangar pages.
#include "frontend/MenuViewHangar.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"
#include "frontend/showroom/ShowroomScene.h"

using namespace engine;
using namespace PageKit;

// Builds the hangar pages from one layout and fills them with text from the vehicle catalogue.
// Each page keeps its own list of vehicle ids, given to Build; InitView looks these up at every
// opening, and Showroom passes the first on to the showroom scene.
MenuViewHangar& MenuViewHangar::Build(SceneObject& ui, const char* name, const char* titleKey,
                                      std::vector<std::string> ids) {
    SceneObject& body = AddPageObject(ui, name);
    auto& page = body.parent()->AddComponent<MenuViewHangar>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    page.VehicleIds = std::move(ids);
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {1000, 640}).sceneObject();
    Label& title = Text(frame, "Title", {0.5f, 1}, {0, -20}, {960, 44}, 30);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey(titleKey);
    page.LblVehicles.Reset(&Text(frame, "LblVehicles", {0.5f, 1}, {0, -80}, {940, 460}, 18));
    Ref<MenuViewHangar> ref(&page);
    Button& showroom = AddButton(frame, "BtnShowroom", "showroom_open", {0.5f, 0}, {-140, 50}, {240, 56}, [ref] {
        if (MenuViewHangar* p = ref.get()) p->Showroom();
    });
    Button& back = AddButton(frame, "BtnBack", "page_back", {0.5f, 0}, {140, 50}, {240, 56}, [ref] {
        if (MenuViewHangar* p = ref.get()) p->Back();
    });
    LinkRow({&showroom, &back});
    page.FirstControlFocus.Reset(&showroom.sceneObject());
    return page;
}

// The page names must equal those the home page's buttons open. The order of the ids is the order
// of the text, and the first is the vehicle the showroom starts with.
void MenuViewHangar::BuildAll(SceneObject& ui) {
    Build(ui, "Hangar3D_Aircraft", "HANGAR_AIRCRAFTS", {"HAR", "F35"});
    Build(ui, "Hangar3D_Helicopter", "HANGAR_HELICOPTERS", {"AB212", "EH101"});
    Build(ui, "Hangar3D_Ship", "HANGAR_SHIPS", {"TIRNA", "BRAMEL", "ZODIAC"});
    Build(ui, "Hangar3D_Lindorma", "HANGAR_LINDORMA", {"LINDORMA"});
}

void MenuViewHangar::InitView() {
    AudioClip::ReleaseUnused();
    MenuView::InitView();
    std::string text;
    // Going through the ids on the outside keeps the page's own order, whatever the catalogue's.
    // An id the catalogue lacks simply adds no text.
    for (const std::string& id : VehicleIds)
        for (const auto& v : Master::Aircrafts())
            if (v && v->ID == id) {
                // The blank line goes between entries only, not before the first.
                if (!text.empty()) text += "\n\n";
                // A vehicle without details shows its description instead.
                text += "[b]" + v->Name + "[/b]\n" + (v->Details.empty() ? v->Description : v->Details);
            }
    if (Label* l = LblVehicles.get()) l->SetText(text);
}

void MenuViewHangar::Showroom() {
    // Taking the first element of an empty list would be undefined behaviour, hence the check.
    if (!VehicleIds.empty()) ShowroomScene::Open(VehicleIds.front());
}

void MenuViewHangar::Back() {
    // The page is left first, so that what it alone was using can count as unused in the release
    // that follows.
    MenuView::Back();
    AudioClip::ReleaseUnused();
}
