// The keys page.
#include "frontend/MenuViewKeys.h"

#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Builds the page in code under the given UI object: a backdrop, a frame with title and key list
// filled through localization keys, and a back button to the settings. The component sits on the
// body's parent, while Main points at the body that holds the visible parts.
MenuViewKeys& MenuViewKeys::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Keys");
    auto& page = body.parent()->AddComponent<MenuViewKeys>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    SceneObject& frame = Box(body, "Frame", {0.5f, 0.5f}, {0, 0}, {900, 600}).sceneObject();
    Label& title = Text(frame, "Title", {0.5f, 1}, {0, -20}, {860, 44}, 30);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("KEYS_TITLE");
    Label& keys = Text(frame, "Keys", {0.5f, 1}, {0, -80}, {820, 420}, 20);
    keys.sceneObject().AddComponent<LocalizedLabel>().SetKey("KEYS_TEXT");
    // The button keeps a Ref and tests it on each click, so a click with the page gone does
    // nothing.
    Ref<MenuViewKeys> ref(&page);
    Button& back = AddButton(frame, "BtnBack", "page_back", {0.5f, 0}, {0, 50}, {240, 56}, [ref] {
        if (MenuViewKeys* p = ref.get()) p->Home();
    });
    page.FirstControlFocus.Reset(&back.sceneObject());
    return page;
}

void MenuViewKeys::Home() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Settings");
}
