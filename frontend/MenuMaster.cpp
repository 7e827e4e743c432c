// Switching pages.
#include "frontend/MenuMaster.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuView.h"

using namespace engine;

Ref<MenuMaster> MenuMaster::instance;

void MenuMaster::Awake() { instance.Reset(this); }

void MenuMaster::Update() {
    if (crossFadeLeft > 0) crossFadeLeft = std::max(0.0f, crossFadeLeft - Time::unscaledDeltaTime());
}

void MenuMaster::LoadView(const std::string& ViewName) {
    crossFadeLeft = kCrossFadeTime;
    LoadViewImmediate(ViewName);
}

MenuView* MenuMaster::FindView(const std::string& name) const {
    for (MenuView* v : sceneObject().GetComponentsInChildren<MenuView>(true))
        if (v->name() == name) return v;
    return nullptr;
}

void MenuMaster::LoadViewImmediate(const std::string& ViewName) {
    bool onPath = ("/" + ViewPath + "/").find("/" + ViewName + "/") != std::string::npos;
    if (ViewName.find('/') != std::string::npos || onPath)
        ViewPath = ViewName;
    else
        ViewPath = ViewPath.empty() ? ViewName : ViewPath + "/" + ViewName;
    std::string pageName = ViewName.substr(ViewName.rfind('/') + 1);
    MenuView* page = FindView(pageName);
    for (MenuView* v : sceneObject().GetComponentsInChildren<MenuView>(true)) {
        if (v == page || !v->IsOpen()) continue;
        v->ResetView();
        v->Close();
    }
    ActiveMenuView.Reset(page);
    if (!page) return;
    page->sceneObject().SetActive(true);
    page->Init();
}

void MenuMaster::PlaySceneLevel(const std::string& Scene) {
    MenuUtils::StartActivityIndicator();
    Runtime::Current().LoadScene(Scene);
}
