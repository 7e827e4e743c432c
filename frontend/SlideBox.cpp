// Selecting an entry of a choice list.
#include "frontend/SlideBox.h"

#include "engine/SceneObject.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/UILabelWriter.h"

// Keeps one entry chosen among its active siblings. OnSelectx deselects the others before it
// selects its own entry, because a deselected entry writes its description too; the chosen text
// has to come last where they share a label.
void SlideBox::SetSelected(bool value) {
    if (value == selected) return;
    selected = value;
    if (UILabelWriter* w = selectedText.get()) w->setText(Description, true);
    if (!value) return;
    MenuMaster* pages = MenuMaster::instance.get();
    if (MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr)
        page->sceneObject().SendMessage(MessageName, engine::MessageArg(ID));
}

void SlideBox::OnSelectx() {
    // Only entries directly under the same parent are deselected, not those nested deeper.
    if (engine::SceneObject* parent = sceneObject().parent())
        for (SlideBox* other : parent->GetComponentsInChildren<SlideBox>(false))
            if (other != this && other->sceneObject().parent() == parent) other->SetSelected(false);
    SetSelected(true);
}
