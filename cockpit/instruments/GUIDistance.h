// The distance to the navigation target in nautical miles, once a second; blank without a target.
#pragma once

#include "engine/Behaviour.h"

class GUIDistance : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    engine::Routine Loop();
    engine::RoutineHandle routine_;
};
