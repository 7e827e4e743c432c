// A teaching step: full throttle, or simply reading the message to its end.
#pragma once

#include "core/steps/LevelStep_Message.h"

class LevelStep_ThrottleMax : public LevelStep_Message {
public:
    using LevelStep_Message::LevelStep_Message;
    void Update() override;
};
