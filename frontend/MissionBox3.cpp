// A compact tile's texts, tint, medals and start.
#include "frontend/MissionBox3.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/MenuMaster.h"
#include "frontend/PageKit.h"

namespace {

// Builds a tile from a button, labels and icons, fills it from a play item and starts that item on
// a tap. Build creates the widgets once and ties the click to Play; Start, or a direct call of
// Init, then gives the tile its item, and Init hands on to Tint and Medals. They share playBox:
// while it is null a tap does nothing. Init may run again on the same tile, so it rewrites what an
// earlier item left behind.
const engine::Color kInk{0.08f, 0.12f, 0.2f, 1};

// PageKit::Text uses the anchor {0, 1} as the pivot too, so `at` counts from the tile's top left
// corner: {12, -10} is 12 to the right and 10 down. Depth 1 keeps the text above the button face.
engine::Label& TileText(engine::SceneObject& tile, const char* name, engine::Vec2 at, engine::Vec2 size, int font) {
    engine::Label& l = PageKit::Text(tile, name, {0, 1}, at, size, font);
    l.color = kInk;
    l.depth = 1;
    return l;
}

}  // namespace

MissionBox3& MissionBox3::Build(engine::SceneObject& parent, const char* name, engine::Vec2 position) {
    engine::Button& b = PageKit::AddButton(parent, name, "", {0.5f, 0.5f}, position, {kWidth, kHeight}, [] {});
    engine::SceneObject& tile = b.sceneObject();
    if (engine::SceneObject* caption = tile.FindChild("Caption")) caption->SetActive(false);
    auto& box = tile.AddComponent<MissionBox3>();
    box.LblNumber.Reset(&TileText(tile, "LblNumber", {12, -10}, {60, 44}, 34));
    box.LblTitle.Reset(&TileText(tile, "LblTitle", {80, -8}, {210, 30}, 20));
    box.LblTitle->SetWrap(false);
    box.LblDescription.Reset(&TileText(tile, "LblDescription", {80, -38}, {210, 60}, 14));
    box.LblOnline.Reset(&TileText(tile, "LblOnline", {12, -70}, {70, 24}, 14));
    box.LblScore.Reset(&TileText(tile, "LblScore", {296, -66}, {96, 26}, 16));
    box.LblScore->SetAlignment(engine::TextAlign::Center);
    const char* medals[] = {"medal_bronze", "medal_silver", "medal_gold"};
    engine::Ref<engine::Sprite>* slots[] = {&box.SprBronze, &box.SprSilver, &box.SprGold};
    for (int i = 0; i < 3; ++i) {
        // The medals land at x 314, 346 and 378. The check mark below takes the middle place as
        // well, which works because Medals shows it only for a kind of item without medals.
        engine::Sprite& m = PageKit::Icon(tile, medals[i], medals[i], {0, 1}, {314 + 32.0f * i, -32}, {30, 30});
        m.depth = 1;
        slots[i]->Reset(&m);
    }
    engine::Sprite& check = PageKit::Icon(tile, "SprChecked", "briefing_check_box_on", {0, 1}, {346, -32}, {34, 34});
    check.depth = 1;
    check.SetEnabled(false);
    box.SprChecked.Reset(&check);
    engine::Ref<MissionBox3> ref(&box);
    b.onClick.Subscribe([ref] {
        if (MissionBox3* t = ref.get()) t->Play();
    });
    return box;
}

void MissionBox3::Start() {
    if (PlayBoxID.empty()) return;
    if (auto item = PlayBox::Find(PlayBoxID)) Init(item);
}

void MissionBox3::Init(std::shared_ptr<PlayBox> item) {
    playBox = std::move(item);
    // A null item is stored but leaves the old texts and tint standing; Play then ignores taps.
    if (!playBox) return;
    if (engine::Label* l = LblNumber.get()) l->SetText(engine::Format("{0:00}", playBox->index));
    if (engine::Label* l = LblTitle.get()) l->SetText(playBox->ButtonTitle);
    if (engine::Label* l = LblDescription.get()) l->SetText(playBox->ButtonDescription);
    if (engine::Label* l = LblOnline.get()) l->SetText(playBox->isOnline ? engine::Localization::Get("ONLINE") : "");
    // Medals only switches this mark on, so it must be cleared here or a repeated Init would keep
    // the previous item's mark.
    if (engine::Sprite* s = SprChecked.get()) s->SetEnabled(false);
    if (auto* b = sceneObject().GetComponent<engine::Button>()) b->interactable = true;
    const bool tutorialDone = playBox->playBoxType == PlayBoxType::Tutorials && playBox->record > 0;
    Tint(playBox->hasGold() || tutorialDone);
    Medals();
}

void MissionBox3::Tint(bool mastered) {
    const engine::Color c = mastered ? kMastered : engine::Colors::white;
    for (engine::Button* b : sceneObject().GetComponentsInChildren<engine::Button>(true)) {
        // One colour for all three states keeps the tint steady under hover and press. The widget
        // is coloured directly as well, falling back to the one on the button's own object when no
        // target is set.
        b->hover = b->pressed = b->normal = c;
        engine::Widget* target = b->target.get();
        if (!target) target = b->sceneObject().GetComponent<engine::Widget>();
        if (target) target->selfColor = c;
    }
}

// Reads playBox without a check, so call it only after Init has found one. A Challenge shows
// medals but an empty score; only a Mission shows its record.
void MissionBox3::Medals() {
    engine::Sprite* medals[] = {SprBronze.get(), SprSilver.get(), SprGold.get()};
    const bool earned[] = {playBox->hasBronze(), playBox->hasSilver(), playBox->hasGold()};
    const PlayBoxType kind = playBox->playBoxType;
    const bool withMedals = kind == PlayBoxType::Mission || kind == PlayBoxType::Challenge;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = medals[i];
        if (!s) continue;
        s->SetEnabled(withMedals);
        s->selfColor = engine::Colors::white;
        s->alpha = earned[i] ? 1 : kUnearnedAlpha;
    }
    if (engine::Label* l = LblScore.get())
        l->SetText(kind == PlayBoxType::Mission ? playBox->formatValue(playBox->record) : "");
    if (!withMedals && kind == PlayBoxType::Tutorials && playBox->record > 0)
        if (engine::Sprite* s = SprChecked.get()) s->SetEnabled(true);
}

void MissionBox3::Play() {
    if (!playBox) return;
    // An item that names no aircraft keeps the one already set in Master. The selection is stored
    // before the view is loaded, and stays stored even when there is no MenuMaster.
    if (!playBox->aircraft.empty()) Master::SetAircraft(playBox->aircraft);
    Master::SetSelectedPlayBox(playBox);
    MenuMaster* pages = MenuMaster::instance.get();
    if (!pages) return;
    // Without the route page in the scene the tile still starts its item.
    pages->LoadView(pages->GetView("World") ? "World" : "Loading");
}
