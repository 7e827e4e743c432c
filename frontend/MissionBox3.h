// A compact play-item tile: number, title, description, medals or the done mark, an online
// mark, and a green tint once the item is mastered. A tap starts the item through the route
// page.
#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "frontend/BaseBox.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine
class PlayBox;

class MissionBox3 : public BaseBox {
public:
    static inline const engine::Color kMastered{0.375f, 0.6875f, 0.375f, 1};
    static constexpr float kUnearnedAlpha = 0.33f;

    engine::Ref<engine::Label> LblTitle, LblDescription, LblScore, LblNumber;
    engine::Ref<engine::Sprite> SprChecked, SprBronze, SprSilver, SprGold;
    engine::Ref<engine::Label> LblOnline;
    std::string PlayBoxID;
    std::shared_ptr<PlayBox> playBox;

    static constexpr float kWidth = 400, kHeight = 104;
    // A tile under `parent` centred at `position` (anchored at the parent's centre).
    static MissionBox3& Build(engine::SceneObject& parent, const char* name, engine::Vec2 position);

    // Sets the tile up from PlayBoxID (the air-show page repeats it each time it opens).
    void Start() override;
    void Init(std::shared_ptr<PlayBox> item);
    // The tile's button.
    void Play();

private:
    void Tint(bool mastered);
    void Medals();
};
