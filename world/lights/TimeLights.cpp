// The blinking light group's two routines.
#include "world/lights/TimeLights.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

void TimeLights::Start() {
    Level* level = Level::ActiveLevel.get();
    if (!level || !level->ActiveAircraft) return;
    const auto& children = sceneObject().children();
    if (children.empty()) return;
    LightsGroup.Reset(children.front().get());
    StartCoroutine(updateValue());
}

engine::Routine TimeLights::updateValue() {
    for (;;) {
        LightsOn = true;
        if (auto* g = LightsGroup.get()) g->SetActive(true);
        StartCoroutine(updateValueOff());
        // A period of nothing would never give the loop back to the frame.
        co_await engine::WaitForSeconds(CicleTime > 0 ? CicleTime : 0.02f);
    }
}

engine::Routine TimeLights::updateValueOff() {
    co_await engine::WaitForSeconds(OnTime);
    LightsOn = false;
    if (auto* g = LightsGroup.get()) g->SetActive(false);
}
