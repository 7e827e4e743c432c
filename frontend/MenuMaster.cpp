// Switching pages.
#include "frontend/MenuMaster.h"

#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Tween.h"
#include "frontend/MenuCrossFade.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuView.h"

using namespace engine;

// Switches pages and keeps a slash-separated path of the way to the current one. LoadView() has
// Prepare() update the path, choose the page and pre-close the other open ones, then starts the
// fade, whose middle message runs Switch() to close them and initialise the new page.
// MenuViewToLoad carries the choice between the two halves. Without a fade, or through
// LoadViewImmediate(), Switch() follows directly.
Ref<MenuMaster> MenuMaster::instance;

namespace {
// "A/B" gives "A" and "B"; a string without a slash, even an empty one, gives itself as the single
// part.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = s.find('/', from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}
}  // namespace

void MenuMaster::Awake() {
    instance.Reset(this);
    path.clear();
    AnswerMessage("CrossFadeMiddle", [this] { CrossFadeMiddle(); });
    AnswerMessage("CrossFadeEnd", [this] { CrossFadeEnd(); });
    // The music player outlives scenes: only the first switcher of a run makes it.
    Runtime& rt = sceneObject().scene().runtime();
    if (!rt.Find(kMusicObject) && Templates::Has(kMusicTemplate)) rt.Instantiate(kMusicTemplate);
}

void MenuMaster::Start() {
    if (StartView.empty()) return;
    if (StartViewImmediate)
        LoadViewImmediate(StartView);
    else
        LoadView(StartView);
}

std::vector<MenuView*> MenuMaster::Pages() const {
    std::vector<MenuView*> pages;
    // An empty Views list means the pages are gathered from the children instead.
    if (Views.empty()) return sceneObject().GetComponentsInChildren<MenuView>(true);
    for (const auto& v : Views)
        if (MenuView* p = v.get()) pages.push_back(p);
    return pages;
}

MenuView* MenuMaster::GetView(const std::string& ViewName) const {
    for (MenuView* v : Pages())
        if (v->name() == ViewName) return v;
    return nullptr;
}

// Compares whole parts, so "Step" is not found in a path that only holds "Steps".
bool MenuMaster::IsInPath(const std::string& value) const {
    for (const std::string& part : Split(path))
        if (part == value) return true;
    return false;
}

// From path "A/B", loading "C" gives "A/B/C". Loading "A/B" from there sets the path to just that
// and picks page "B", which is how Back() climbs one level.
bool MenuMaster::Prepare(const std::string& ViewName) {
    // A full path, or a page already on the path, collapses the path to that name.
    if (ViewName.find('/') != std::string::npos || IsInPath(ViewName))
        path = ViewName;
    else
        path = path.empty() ? ViewName : path + "/" + ViewName;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken.
    const std::string pageName = ViewName.substr(ViewName.rfind('/') + 1);
    MenuViewToLoad.Reset(nullptr);
    MenuView* page = GetView(pageName);
    if (!page) return false;
    if (MenuView* active = ActiveMenuView.get()) previousView = active->name();
    MenuViewToLoad.Reset(page);
    for (MenuView* v : Pages())
        if (v != page && v->IsOpen()) v->PreCloseView();
    return true;
}

void MenuMaster::Switch() {
    MenuView* page = MenuViewToLoad.get();
    for (MenuView* v : Pages()) {
        if (v == page || !v->IsOpen()) continue;
        for (Tween* t : v->sceneObject().GetComponentsInChildren<Tween>()) t->ResetToBeginning();
        v->CloseView();
    }
    // With no page chosen, the open ones have still been closed and ActiveMenuView stays as it
    // was.
    if (!page) return;
    ActiveMenuView.Reset(page);
    page->InitView();
    MenuViewToLoad.Reset(nullptr);
}

void MenuMaster::LoadViewImmediate(const std::string& ViewName) {
    Prepare(ViewName);
    Switch();
}

void MenuMaster::LoadView(const std::string& ViewName) {
    if (!Prepare(ViewName)) return;
    if (MenuCrossFade* fade = CrossFade.get()) {
        fade->CrossFade();
        return;
    }
    Switch();  // a scene without a fade switches at once
}

std::string MenuMaster::BackTarget() const {
    const size_t cut = path.rfind('/');
    // "A/B/C" leads back to "A/B"; a path of one part, or an empty one, leads to StartView.
    return cut == std::string::npos ? StartView : path.substr(0, cut);
}

void MenuMaster::Back() { LoadView(BackTarget()); }
void MenuMaster::BackImmediate() { LoadViewImmediate(BackTarget()); }

void MenuMaster::CrossFadeMiddle() { Switch(); }

void MenuMaster::CrossFadeEnd() {
    // Switch() has run at the fade's middle, so the message reaches the page that was just opened.
    if (MenuView* active = ActiveMenuView.get()) active->sceneObject().SendMessage("CrossFadeEnd");
}

void MenuMaster::PlaySceneLevel(const std::string& Scene) {
    MenuUtils::StartActivityIndicator();
    Runtime::Current().LoadScene(Scene);
}
