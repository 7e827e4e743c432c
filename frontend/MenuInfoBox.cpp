// The sliding information box.
#include "frontend/MenuInfoBox.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "frontend/LinkOpener.h"

// Slides a message box between three heights. Callers choose currentTarget and raise moving, and
// Update() eases the widget's y towards it until less than 1 unit is left. A message also sets a
// hide time, which opening the details clears. The static entry point reaches the box that
// registered itself last in Awake().
engine::Ref<MenuInfoBox> MenuInfoBox::instance;

engine::Widget* MenuInfoBox::Box() const { return sceneObject().GetComponent<engine::Widget>(); }

void MenuInfoBox::Awake() {
    instance.Reset(this);
    hideAt = 0;
    if (engine::SceneObject* b = DetailButton.get()) b->SetActive(false);
    moving = false;
    currentTarget = HIDE;
    if (engine::Widget* w = Box()) w->position = {0, HIDE};
}

void MenuInfoBox::OnDestroy() {
    // Only the registered box clears the reference, so an older box destroyed after a newer one
    // awoke leaves the newer one reachable.
    if (instance.get() == this) instance.Reset(nullptr);
}

bool MenuInfoBox::IsLink(const std::string& detail) {
    // Only an address the link opener takes as the whole field: a text that merely mentions an
    // address, or a plain-http one, is shown as text and never handed to the desktop.
    return LinkOpener::IsAllowed(detail);
}

void MenuInfoBox::ShowMessage(const std::string& messageString, const std::string& detailString) {
    if (engine::Label* l = message.get()) l->SetText(messageString);
    // Cleared first, because a leftover address would make the button open the previous message's
    // link instead of this message's text.
    targetUrl.clear();
    engine::SceneObject* button = DetailButton.get();
    if (detailString.empty()) {
        if (button) button->SetActive(false);
    } else if (IsLink(detailString)) {
        targetUrl = detailString;
        if (button) button->SetActive(true);
    } else {
        if (button) button->SetActive(true);
        if (engine::Label* d = detailMessage.get()) d->SetText(detailString);
    }
    currentTarget = MESSAGE;
    // A message shown at time 10 starts to hide once the time has passed 16.
    hideAt = engine::Time::time() + kShowFor;
    moving = true;
}

void MenuInfoBox::showMessageIfInstanceAvailable(const std::string& messageString, const std::string& detailString) {
    if (MenuInfoBox* box = instance.get()) box->ShowMessage(messageString, detailString);
    else engine::Log::Info("Message Info not available");
}

void MenuInfoBox::Show() { currentTarget = MESSAGE, moving = true; }
void MenuInfoBox::Hide() { currentTarget = HIDE, moving = true; }
void MenuInfoBox::Detail() { currentTarget = ALL, hideAt = 0, moving = true; }

void MenuInfoBox::DetailButtonClicked() {
    if (!targetUrl.empty()) {
        // A link leaves the box's target and hide time as they are; only text details toggle the
        // height.
        opened = targetUrl;
        LinkOpener::Open(targetUrl);
        return;
    }
    if (currentTarget == MESSAGE) {
        currentTarget = ALL;
        // Zero means no hide time, so opened details stay until something else moves the box.
        hideAt = 0;
    } else {
        currentTarget = MESSAGE;
    }
    moving = true;
}

void MenuInfoBox::Update() {
    if (hideAt > 0 && engine::Time::time() > hideAt) {
        currentTarget = HIDE;
        moving = true;
    }
    engine::Widget* w = Box();
    if (!moving || !w) return;
    // From -200 towards -75, a 0.025 s frame covers a tenth of the way and gives -187.5; the steps
    // shrink as the box gets closer.
    const float y = engine::Lerp(w->position.y, currentTarget, engine::Time::deltaTime() * 4);
    w->position = {0, y};
    if (std::abs(y - currentTarget) < 1) moving = false;
}
