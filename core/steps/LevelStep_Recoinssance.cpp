// Filming a target from close by.
#include "core/steps/LevelStep_Recoinssance.h"

#include "core/AudioRadio.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

void LevelStep_Recoinssance::Init() {
    LevelStep::Init();
    RecoinssanceTimeLeft = 10;
    timeLeft = 10;
}

void LevelStep_Recoinssance::Update() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    if (RecoinssanceTimeLeft <= 0) {
        level->SetRecording(false);
        if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->AddAudioMessage("recordingcomplete");
        Complete(false, false);
        return;
    }
    Aircraft* a = Vehicle();
    if (!a || !TargetGO) return;
    // Out of range the camera stops, but the time already filmed still counts.
    const bool inRange = DistanceFromVehicle(TargetGO->transform().position()) < Distance;
    level->SetRecording(inRange);
    if (inRange) RecoinssanceTimeLeft -= engine::Time::deltaTime();
    RadarRule(a->Altitude, timeLeft, 10);
}
