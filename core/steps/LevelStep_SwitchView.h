// A teaching step: switch the camera to viewTarget after the message has shown.
#pragma once

#include "core/LevelStep.h"

class LevelStep_SwitchView : public LevelStep {
public:
    LevelStep_SwitchView() = default;
    LevelStep_SwitchView(std::shared_ptr<TextMessageEntity> me, std::string target, int view)
        : LevelStep(std::move(me), std::move(target)), viewTarget(view) {}
    int viewTarget = 1;

    // Also forgets an earlier showing, so the message must appear again.
    void Init() override;
    void Update() override;
};
