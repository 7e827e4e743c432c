// The altitude in feet on a label ("#,##0") or a cockpit text mesh ("0"), twice a second.
#pragma once

#include "engine/Behaviour.h"

class GUIAlt : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    engine::Routine Loop();
    engine::RoutineHandle routine_;
};
