// The medal display of a play item: its three thresholds, its medals earned or not (as sprites
// and as coloured checks), its last record, a word on the last score, and the record counted up
// (or, where less is better, down) on the screen.
#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

class PlayBox;
class UILabelWriter;

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

class ChallengerResultManager : public engine::Behaviour {
public:
    engine::Ref<UILabelWriter> goldLabel, silverLabel, bronzeLabel;
    engine::Ref<UILabelWriter> currentRecordLabel, lastRecordLabel;  // may be unset
    engine::Ref<engine::Widget> goldCheck, silverCheck, BronzeCheck;
    engine::Ref<UILabelWriter> message;  // may be unset
    float animationTime = 1;             // seconds of real time
    std::shared_ptr<PlayBox> playBox;
    engine::Color successCheckColor{0, 1, 0, 1};
    engine::Color failCheckColor{0.5f, 0.5f, 0.5f, 1};
    // The medal sprites and the record line of the result pages.
    engine::Ref<engine::Sprite> Bronze, Silver, Gold;
    engine::Ref<engine::Label> Record;

    void init(const std::shared_ptr<PlayBox>& item, bool animated);
    void colorizeCheck();
    engine::Routine animate();
    // The value the counter starts from: 0, or just past bronze where less is better.
    static float AnimationStart(const PlayBox& item);
    // The sprite of one medal: its own when earned, the empty one otherwise.
    static const char* MedalSprite(const char* medal, bool earned);

private:
    engine::RoutineHandle counting_;
};
