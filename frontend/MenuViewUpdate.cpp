// The update page and its two variants.
#include "frontend/MenuViewUpdate.h"

#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"

using namespace engine;
using namespace PageKit;

namespace {
// Builds a page that asks for an update in one of two forms, a mandatory and an optional one, laid
// over each other in the same frame. Build creates both; Init must follow to show one of them and
// to supply the callbacks. The buttons of both forms lead to the same Confirm and Cancel, so
// whoever opens the page decides through the callbacks what each answer does.
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

SceneObject& Variant(SceneObject& frame, const char* name, const char* messageKey) {
    SceneObject& o = frame.CreateChild(name);
    // Stretched over the whole frame, so both variants cover the same area and only one may be
    // visible at a time.
    o.AddComponent<Widget>().Stretch();
    Label& text = Text(o, "Message", kTop, {0, -90}, {680, 140}, 24);
    text.SetAlignment(TextAlign::Center);
    text.sceneObject().AddComponent<LocalizedLabel>().SetKey(messageKey);
    return o;
}
}  // namespace

MenuViewUpdate& MenuViewUpdate::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Update");
    auto& page = body.parent()->AddComponent<MenuViewUpdate>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "TARANTO");
    SceneObject& frame = Box(body, "Frame", kCentre, {0, 0}, {760, 420}).sceneObject();
    Label& title = Text(frame, "Title", kTop, {0, -24}, {700, 44}, 32);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("UPDATE_TITLE");
    // A child of the frame and not of a variant, so the version line stays visible whichever one
    // is shown.
    page.LblVersion.Reset(&Text(frame, "LblVersion", kTop, {0, -240}, {700, 64}, 20));
    page.LblVersion->SetAlignment(TextAlign::Center);
    Ref<MenuViewUpdate> ref(&page);
    auto confirm = [ref] {
        if (MenuViewUpdate* p = ref.get()) p->Confirm();
    };
    auto cancel = [ref] {
        if (MenuViewUpdate* p = ref.get()) p->Cancel();
    };
    SceneObject& mandatory = Variant(frame, "Mandatory", "UPDATE_MANDATORY");
    Button& get1 = AddButton(mandatory, "BtnUpdate", "UPDATE_CONFIRM", kBottom, {-150, 50}, {260, 56}, confirm);
    Button& on1 = AddButton(mandatory, "BtnContinue", "UPDATE_CONTINUE", kBottom, {150, 50}, {260, 56}, cancel);
    LinkRow({&get1, &on1});
    // Kept because Init hides this button when there is nothing to continue to.
    page.continueGO.Reset(&on1.sceneObject());
    SceneObject& optional = Variant(frame, "Optional", "UPDATE_OPTIONAL");
    Button& get2 = AddButton(optional, "BtnUpdate", "UPDATE_CONFIRM", kBottom, {-150, 50}, {260, 56}, confirm);
    Button& later = AddButton(optional, "BtnLater", "UPDATE_LATER", kBottom, {150, 50}, {260, 56}, cancel);
    LinkRow({&get2, &later});
    page.mandatoryGO.Reset(&mandatory);
    page.noMandatoryGO.Reset(&optional);
    // A starting value only: Init moves the selection to the first button of the variant it shows.
    page.FirstControlFocus.Reset(&get2.sceneObject());
    return page;
}

void MenuViewUpdate::Init(bool mandatory, Callback confirm, Callback cancel) {
    if (SceneObject* o = mandatoryGO.get()) o->SetActive(mandatory);
    if (SceneObject* o = noMandatoryGO.get()) o->SetActive(!mandatory);
    // Both callbacks are replaced on every call, so none survives from an earlier use of the page.
    // After the moves only the members may be tested, not the parameters.
    ConfirmCallback = std::move(confirm);
    CancelCallback = std::move(cancel);
    // The mandatory variant offers a way on only when there is one.
    if (SceneObject* o = continueGO.get()) o->SetActive(static_cast<bool>(CancelCallback));
    // Done after the variants are switched, so the selection lands in the visible one. Build adds
    // the update button first in each, which makes it the button found here even when the continue
    // button is hidden.
    if (SceneObject* o = (mandatory ? mandatoryGO : noMandatoryGO).get())
        if (auto* first = o->GetComponentInChildren<Button>())
            sceneObject().scene().runtime().System<UiSystem>().Select(&first->sceneObject());
}

void MenuViewUpdate::ShowVersions(const std::string& running, const std::string& required) {
    if (Label* l = LblVersion.get())
        l->SetText(Format(Culture::Invariant(), Localization::Get("UPDATE_VERSIONS"), running, required));
}

void MenuViewUpdate::Confirm() {
    // Without a callback the button does nothing.
    if (ConfirmCallback) ConfirmCallback();
}

void MenuViewUpdate::Cancel() {
    // Reached from the continue button of the mandatory variant and from the later button of the
    // optional one.
    if (CancelCallback) CancelCallback();
}
