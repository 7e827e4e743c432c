// A touch-and-go.
#include "core/steps/LevelStep_TouchAndGo.h"

#include "core/AudioRadio.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

// Works in two phases split by touched: it waits for the ATERRA state, and from the next update on
// checks speed and climb.
void LevelStep_TouchAndGo::Update() {
    Aircraft* a = Vehicle();
    if (!a) return;
    if (!touched) {
        touched = a->Stato == eAereoState::ATERRA;
        return;
    }
    // Tested before the climb, so an update that is too slow fails even when the height is
    // reached.
    if (a->Velocita < 50) {
        Fail("msg_speedfailed");
        return;
    }
    if (a->Stato == eAereoState::INVOLO && a->Altitude > Distance) {
        Accomplished = true;
        if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->AddAudioOkMessage();
        Complete(false, false);
    }
}
