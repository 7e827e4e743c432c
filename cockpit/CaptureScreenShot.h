// A marker that scenes may carry: it switches itself off when made and does nothing else (the
// program's own --screenshot option takes pictures).
#pragma once

#include "engine/Behaviour.h"

class CaptureScreenShot : public engine::Behaviour {
public:
    void Awake() override { SetEnabled(false); }
};
