// The loading page.
#include "frontend/MenuViewLoading.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

// Builds a plain page with one localized, centred text, and uses its opening as the trigger to
// load a level: InitView reads the selected play item and starts that item's scene. The selection
// must therefore be made before the page is opened.
MenuViewLoading& MenuViewLoading::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Loading");
    auto& page = body.parent()->AddComponent<MenuViewLoading>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    Label& text = Text(body, "Loading", {0.5f, 0.5f}, {0, 0}, {600, 60}, 36);
    text.SetAlignment(TextAlign::Center);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey("LOADING");
    return page;
}

void MenuViewLoading::InitView() {
    MenuView::InitView();
    const auto& item = Master::SelectedPlayBox();
    // With no item, or one without a scene name, nothing loads and the page stays open.
    if (!item || item->sceneName.empty()) {
        Log::Warning("the loading page opened with no play item to load");
        return;
    }
    MenuMaster::PlaySceneLevel(item->sceneName);
}
