// The failure page: after 2 s the end message (or "MissionIncomplete") shows at full opacity and
// the scene stands still; competitions list their last scores.
#pragma once

#include "frontend/MenuViewResult.h"

class MenuViewEnd : public MenuViewResult {
public:
    void Update() override;
    void activate() override;

protected:
    void SendOpenEvents() override;
};
