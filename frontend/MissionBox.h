// A mission tile: one play item of a scenario. The first tap selects it (and its row), a tap on
// the selected tile starts its level, unless the mission before it in the chain is unplayed.
#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "frontend/BaseBox.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine
class PlayBox;

class MissionBox : public BaseBox {
public:
    static constexpr const char* kSelectionMessage = "PlayboxSelectionChanged";

    engine::Ref<engine::Label> LblTitle, LblTitle1, LblDescription;
    engine::Ref<engine::SceneObject> TitleBox;
    engine::Ref<engine::SceneObject> SelectedSprite;
    engine::Ref<engine::Sprite> IconSprite, ConnectionSprite;
    engine::Ref<engine::SceneObject> LockSprite;  // shown while the mission is still locked
    std::string PlayBoxID;
    engine::Color Normal{0.16f, 0.42f, 0.3f, 1}, NormalToDo{0.16f, 0.3f, 0.48f, 1};
    bool Selected = false;
    std::shared_ptr<PlayBox> playBox;

    bool Completed();
    void Init();
    void Select(bool selected);
    // The tile's button.
    void Play();

    // The play item whose next id opens `item` ("0102a" shares the lock of "0102"), or null
    // for the first mission of a scenario.
    static std::shared_ptr<PlayBox> PreviousItem(const PlayBox& item);
    // False while the previous item exists and has never been played.
    static bool Unlocked(const PlayBox& item);

private:
    std::shared_ptr<PlayBox> Item();
};
