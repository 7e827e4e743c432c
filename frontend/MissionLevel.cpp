// Selecting a row of tiles.
#include "frontend/MissionLevel.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/SceneObject.h"
#include "engine/ui/Tween.h"
#include "frontend/MissionBox.h"

// Switches a row between its two looks and keeps one row selected among its siblings. Selecting
// first calls Select(false) on the other rows, which returns early and so cannot recurse further,
// then refreshes the tiles and replays the tweens.
void MissionLevel::Select(bool selected) {
    if (!selected) {
        if (engine::SceneObject* o = selected_go.get()) o->SetActive(false);
        if (engine::SceneObject* o = normal_go.get()) o->SetActive(true);
        Selected = false;
        return;
    }
    if (engine::SceneObject* parent = sceneObject().parent())
        for (MissionLevel* row : parent->GetComponentsInChildren<MissionLevel>(false))
            if (row != this && row->sceneObject().parent() == parent) row->Select(false);
    if (engine::SceneObject* o = normal_go.get()) o->SetActive(false);
    if (engine::SceneObject* o = selected_go.get()) o->SetActive(true);
    Selected = true;
    // The null check matters: with nothing selected in Master, a tile without an item would
    // otherwise compare equal and light up.
    for (MissionBox* tile : sceneObject().GetComponentsInChildren<MissionBox>(false))
        tile->Select(tile->playBox && tile->playBox == Master::SelectedPlayBox());
    for (auto& t : Tweeners)
        if (engine::Tween* tween = t.get()) {
            tween->ResetToBeginning();
            tween->SetEnabled(true);
            tween->PlayForward();
        }
}
