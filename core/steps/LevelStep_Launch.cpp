// Learning the catapult launch.
#include "core/steps/LevelStep_Launch.h"

#include "cockpit/GUIMessage.h"
#include "core/Level.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_TakeOffCarrier.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"

namespace {
constexpr float kClimbMessageSeconds = 2000;  // stays up until the step ends
}

void LevelStep_Launch::Update() {
    LevelStep::Update();
    if (!Displayed) return;
    Aircraft* a = Vehicle();
    if (!a) return;
    Level* level = Level::ActiveLevel.get();
    if (!step1passed && a->Stato != eAereoState::LANCIOPRONTO) {
        // Off the catapult: the lesson moves on to pulling up.
        step1passed = true;
        if (level && level->GUIMessage) level->GUIMessage->Stop();
        StopEvidence();
        ResetEvidenceTarget();
        // A copy: the level may hold the same message for another step.
        Message = Message ? std::make_shared<TextMessageEntity>(*Message) : std::make_shared<TextMessageEntity>();
        Message->evidenceTargetName = "Help";
        Message->evidenceVerb = "up";
        if (level && level->GUIMessage)
            level->GUIMessage->DisplayMessage(engine::Localization::Get("msg_tutorial00_40"), kClimbMessageSeconds);
        ShowEvidence();
    }
    if (LevelStep_TakeOffCarrier::ClearOfCarrier(Distance)) Complete(true, true);
}
