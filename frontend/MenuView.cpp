// The life of a page.
#include "frontend/MenuView.h"

#include "core/Master.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "frontend/MenuMaster.h"

// A page is switched at two levels: the page object, whose active state IsOpen reports, and the
// body in Main. InitView turns both on, PreCloseView hides only the body so the page still counts
// as open, and CloseView turns both off. A page without a body is allowed.
void MenuView::InitView() {
    sceneObject().SetActive(true);
    if (engine::SceneObject* body = Main.get()) body->SetActive(true);
    for (auto& t : Tweeners)
        if (engine::Tween* tween = t.get()) {
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    firsttime = false;
}

// A keyboard or controller player starts on the page's first control.
void MenuView::OnEnable() {
    engine::SceneObject* focus = FirstControlFocus.get();
    // Without keyboard input the selection is left as it was.
    if (!focus || !Master::InputKeyboard()) return;
    sceneObject().scene().runtime().System<engine::UiSystem>().Select(focus);
}

void MenuView::PreCloseView() {
    if (engine::SceneObject* body = Main.get()) body->SetActive(false);
}

void MenuView::CloseView() {
    if (engine::SceneObject* body = Main.get()) body->SetActive(false);
    sceneObject().SetActive(false);
}

void MenuView::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->Back();
}

bool MenuView::IsOpen() const { return sceneObject().activeInHierarchy(); }
