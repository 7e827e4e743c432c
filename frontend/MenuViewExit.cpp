// The exit page.
#include "frontend/MenuViewExit.h"

#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Asks whether to quit: Build lays out the question with two buttons, one calling Exit, which
// quits the game, the other Back, which returns to the home page.
MenuViewExit& MenuViewExit::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Exit");
    auto& page = body.parent()->AddComponent<MenuViewExit>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {620, 260}).sceneObject();
    Label& text = Text(frame, "Question", {0.5f, 1}, {0, -40}, {560, 80}, 28);
    text.SetAlignment(TextAlign::Center);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey("EXIT_QUESTION");
    // Both callbacks go through this Ref and do nothing once it gives null.
    Ref<MenuViewExit> ref(&page);
    Button& yes = AddButton(frame, "BtnExit", "EXIT_YES", {0.5f, 0}, {-130, 50}, {220, 56}, [ref] {
        if (MenuViewExit* p = ref.get()) p->Exit();
    });
    Button& no = AddButton(frame, "BtnBack", "EXIT_NO", {0.5f, 0}, {130, 50}, {220, 56}, [ref] {
        if (MenuViewExit* p = ref.get()) p->Back();
    });
    LinkRow({&yes, &no});
    // The focus starts on "no", so confirming straight after opening goes back instead of
    // quitting.
    page.FirstControlFocus.Reset(&no.sceneObject());
    return page;
}

// Names its target page outright, so it leads home whichever page was open before.
void MenuViewExit::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

void MenuViewExit::Exit() { MenuUtils::Quit(); }
