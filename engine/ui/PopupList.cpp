// The popup list's panel: built on opening under the UI root, so it draws over the page.
#include "engine/ui/PopupList.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// A click on the control toggles a panel of item buttons that is built afresh on each opening and
// destroyed on closing. Each button's callback passes its text to SetValue, which updates the
// label and raises onChange, and then calls Close. The popup_ reference is the sole record of the
// open state, so Open and Close must keep it in step with the panel.
void PopupList::Awake() {
    Control::Awake();
    if (!label) label = sceneObject().GetComponent<Label>();
    AnswerMessage("OnClick", [this](const MessageArg&) {
        if (!usable()) return;
        if (isOpen()) Close();
        else Open();
    });
    // Choosing the first item goes through SetValue, so it raises onChange during Awake unless
    // that item is empty.
    if (value_.empty() && !items.empty()) SetValue(items.front());
}

void PopupList::SetValue(const std::string& v) {
    // The label is written before the comparison, so setting the current value again still
    // refreshes the text but raises no event.
    if (Label* l = label.get()) l->SetText(v);
    if (v == value_) return;
    value_ = v;
    onChange.Invoke(value_);
}

void PopupList::Open() {
    // Closing first keeps a repeated Open from leaving two panels; it also means an open list ends
    // up closed when there is no root or no item.
    Close();
    UiRoot* root = widget().root();
    if (!root || items.empty()) return;
    // Just below the control, as wide as it, in the root's units.
    UiRect r = widget().screenRect();
    Vec2 topLeft = root->ScreenToLocal({r.min.x, r.min.y});
    float width = r.width() * root->unitsPerPixel();
    SceneObject& panelObject = root->sceneObject().CreateChild("Popup List");
    auto& panel = panelObject.AddComponent<Panel>();
    panel.depth = 1000;
    panel.pivot = {0, 1};
    panel.position = topLeft;
    panel.size = {width, itemHeight * items.size()};
    auto& back = panelObject.CreateChild("Background").AddComponent<Sprite>();
    back.Stretch();
    back.SetSprite("panel");
    back.SetType(SpriteType::Sliced);
    back.hitArea = true;  // clicks between items stay in the popup
    Ref<PopupList> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& item = panelObject.CreateChild(items[i]);
        auto& bg = item.AddComponent<Sprite>();
        bg.SetAnchors({0, 1}, {1, 1});
        bg.pivot = {0.5f, 1};
        bg.size = {-4, itemHeight - 2};
        // Rows hang from the panel's top edge: with itemHeight 36 they start at -1, -37, -73 and
        // are 34 high, leaving 2 units between them.
        bg.position = {0, -(itemHeight * i + 1)};
        bg.depth = 1;
        bg.selfColor = Color(1, 1, 1, 0.0f);
        auto& button = item.AddComponent<Button>();
        button.normal = Color(1, 1, 1, 0);
        button.hover = Color(0.6f, 0.8f, 1, 0.5f);
        button.pressed = Color(0.4f, 0.6f, 1, 0.7f);
        // The callback holds its own copy of the text, so changing items while the panel is open
        // does not alter what a button chooses.
        std::string choice = items[i];
        button.onClick.Subscribe([self, choice] {
            if (PopupList* p = self.get()) {
                p->SetValue(choice);
                p->Close();
            }
        });
        auto& text = item.CreateChild("Text").AddComponent<Label>();
        text.Stretch({8, 0}, {8, 0});
        text.SetFontSize(fontSize);
        text.SetVerticalAlignment(TextVerticalAlign::Middle);
        text.SetMarkup(false);
        text.SetText(choice);
        text.color = Colors::black;
        text.depth = 2;
    }
    popup_ = &panelObject;
}

void PopupList::Close() {
    if (SceneObject* p = popup_.get()) {
        // Deactivating first hides the panel without depending on when Destroy takes effect.
        p->SetActive(false);
        p->scene().runtime().Destroy(p);
    }
    // Clearing the reference makes isOpen false at once and a second Close harmless.
    popup_.Reset();
}

}  // namespace engine
