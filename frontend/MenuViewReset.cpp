// The reset page.
#include "frontend/MenuViewReset.h"

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Builds a question with two buttons and carries out the answer. Confirming resets the preferences
// through Master and then leaves by the same route as the back button, to the settings page. Both
// handlers reach the page through a Ref, so they do nothing once it is empty.
MenuViewReset& MenuViewReset::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Reset");
    auto& page = body.parent()->AddComponent<MenuViewReset>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {700, 300}).sceneObject();
    Label& text = Text(frame, "Question", {0.5f, 1}, {0, -40}, {640, 120}, 24);
    text.SetAlignment(TextAlign::Center);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey("RESET_QUESTION");
    Ref<MenuViewReset> ref(&page);
    Button& reset = AddButton(frame, "BtnReset", "RESET_YES", {0.5f, 0}, {-140, 50}, {240, 56}, [ref] {
        if (MenuViewReset* p = ref.get()) p->Reset();
    });
    Button& back = AddButton(frame, "BtnBack", "page_back", {0.5f, 0}, {140, 50}, {240, 56}, [ref] {
        if (MenuViewReset* p = ref.get()) p->Back();
    });
    // Joins the two buttons for key navigation, in their order from left to right.
    LinkRow({&reset, &back});
    // The focus starts on the back button, so a confirm key pressed on arrival does not erase
    // anything.
    page.FirstControlFocus.Reset(&back.sceneObject());
    return page;
}

void MenuViewReset::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Settings");
}

void MenuViewReset::Reset() {
    Master::ResetPrefs();
    Back();
}
