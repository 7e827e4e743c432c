// The medal display of a play item: its three medals earned or not, and its record.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class PlayBox;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ChallengerResultManager : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> Bronze, Silver, Gold;
    engine::Ref<engine::Label> Record;

    void init(const std::shared_ptr<PlayBox>& item, bool animated);
    // The sprite of one medal: its own when earned, the empty one otherwise.
    static const char* MedalSprite(const char* medal, bool earned);
};
