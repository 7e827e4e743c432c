// Base of the gauges that refresh their text from a routine: refresh, then wait `period`
// seconds of scaled time, from the moment they are enabled until they are disabled.
#pragma once

#include "engine/Behaviour.h"

class GUIRefreshRoutine : public engine::Behaviour {
public:
    explicit GUIRefreshRoutine(float period) : period_(period) {}

    void OnEnable() override;
    void OnDisable() override;
    virtual void Refresh() = 0;

private:
    engine::Routine Loop();
    engine::RoutineHandle routine_;
    float period_;
};
