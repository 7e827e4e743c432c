// The shared row look and list filling.
#include "frontend/MenuListRow.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"

// Gives list rows their shared look and fills a list with three copies of its entries. Show() sets
// the title and marks and looks up the button's sprite, which Update() fades each frame according
// to Current(). The scale tween and the button change only when that answer flips.
void MenuListRow::Show(const std::string& text, bool isNew) {
    if (engine::Sprite* s = sprNew.get()) s->SetEnabled(isNew);
    if (engine::Button* b = button.get()) sprite.Reset(b->sceneObject().GetComponent<engine::Sprite>());
    if (engine::Label* l = title.get()) {
        l->SetText(text);
        l->color = engine::Colors::white;
    }
    if (engine::Sprite* s = sprStatus.get()) s->selfColor = statusAvailable;
    SetEnabled(true);
}

void MenuListRow::Update() {
    const bool current = Current();
    if (engine::Sprite* s = sprite.get()) s->alpha = current ? 1 : OtherAlpha();
    // The initial -1 equals neither 0 nor 1, so the first frame always gets past this test and
    // applies the row's state.
    if (shownAsCurrent_ == static_cast<int>(current)) return;
    shownAsCurrent_ = current;
    if (auto* grow = sceneObject().GetComponent<engine::TweenScale>()) grow->Play(current);
    if (engine::Button* b = button.get()) b->interactable = !current;
}

void MenuListRow::Fill(engine::SceneObject& list, const std::string& rowTemplate, int entries,
                       const std::function<void(engine::SceneObject&, int)>& load) {
    engine::Runtime& rt = list.scene().runtime();
    // With 4 entries the copies start at y 200, 0 and -200, so the middle copy begins at the
    // list's origin.
    float y = static_cast<float>(entries) * kRowHeight;
    for (int copy = 0; copy < 3; ++copy)
        for (int i = 0; i < entries; ++i) {
            engine::SceneObject* row = rt.Instantiate(rowTemplate, &list.transform());
            if (!row) return;
            if (auto* w = row->GetComponent<engine::Widget>()) w->position = engine::Vec2(kRowX, y);
            else row->transform().SetLocalPosition(engine::Vec3(kRowX, y, 0));
            load(*row, i);
            y -= kRowHeight;
        }
}
