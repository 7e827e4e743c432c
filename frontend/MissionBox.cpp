// A mission tile's look, selection, lock and start.
#include "frontend/MissionBox.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuView.h"
#include "frontend/MissionLevel.h"

// Gives a mission tile its colours, lock and selection mark and handles taps on it. Init sets the
// look from the play item; Play works in stages, where a tap selects the row or the tile first and
// a tap on the tile already selected starts it. The selected item lives in Master, and Select
// keeps one tile marked per page. Item() looks the play item up on demand and keeps it; a failed
// search is repeated at the next call.
std::shared_ptr<PlayBox> MissionBox::Item() {
    if (!playBox && !PlayBoxID.empty()) playBox = PlayBox::Find(PlayBoxID);
    return playBox;
}

bool MissionBox::Completed() {
    auto item = Item();
    return item && item->Completed();
}

std::shared_ptr<PlayBox> MissionBox::PreviousItem(const PlayBox& item) {
    // Only the first four characters of the ID count: an item "1234B" follows the first one whose
    // nextID is "1234".
    const std::string key = item.ID.substr(0, 4);
    for (const auto& p : PlayBox::PlayBoxes)
        if (p && p->nextID == key) return p;
    return nullptr;
}

bool MissionBox::Unlocked(const PlayBox& item) {
    auto previous = PreviousItem(item);
    // An item that no other leads to is open from the start.
    return !previous || previous->Played();
}

void MissionBox::Init() {
    playBox = PlayBox::Find(PlayBoxID);
    if (!playBox) return;
    const engine::Color c = Completed() ? Normal : NormalToDo;
    if (auto* face = sceneObject().GetComponent<engine::Sprite>()) face->selfColor = c;
    if (auto* button = sceneObject().GetComponent<engine::Button>()) {
        button->normal = c;
        button->target.Reset(sceneObject().GetComponent<engine::Widget>());
    }
    if (engine::Sprite* s = IconSprite.get()) s->selfColor = c;
    if (engine::Sprite* s = ConnectionSprite.get()) s->selfColor = c;
    if (engine::SceneObject* lock = LockSprite.get()) lock->SetActive(!Unlocked(*playBox));
    Select(playBox == Master::SelectedPlayBox());
}

void MissionBox::Select(bool selected) {
    // Deselecting touches this tile alone and sends no message, so the loop below can call it on
    // the others without recursion.
    if (!selected) {
        if (engine::SceneObject* s = SelectedSprite.get()) s->SetActive(false);
        Selected = false;
        return;
    }
    MenuMaster* pages = MenuMaster::instance.get();
    MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
    if (!page) page = sceneObject().GetComponentInParent<MenuView>();
    if (page)
        for (MissionBox* other : page->sceneObject().GetComponentsInChildren<MissionBox>(true))
            if (other != this) other->Select(false);
    if (engine::SceneObject* s = SelectedSprite.get()) s->SetActive(true);
    Selected = true;
    // Sent last, when the other tiles are cleared and this one is marked, so the page sees the
    // finished state.
    if (MenuView* own = sceneObject().GetComponentInParent<MenuView>()) own->sceneObject().SendMessage(kSelectionMessage);
}

void MissionBox::Play() {
    auto item = Item();
    if (!item) return;  // a tile without its play item ignores taps
    MissionLevel* row = sceneObject().GetComponentInParent<MissionLevel>();
    // In an unselected row the tap goes to the row, and the method ends without starting anything.
    if (row && !row->Selected) {
        Master::SetSelectedPlayBox(item);
        row->Select(true);
        return;
    }
    if (item != Master::SelectedPlayBox()) {
        Master::SetSelectedPlayBox(item);
        Select(true);
        return;
    }
    // Checked only now, so a locked tile can be selected but not started.
    if (!Unlocked(*item)) return;
    // An item without an aircraft of its own leaves the current one in place.
    if (!item->aircraft.empty()) Master::SetAircraft(item->aircraft);
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Loading");
}
