// The cinematic step.
#include "core/steps/LevelStep_Sequence.h"

#include "cockpit/CameraTouch.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/GUITargetMarks.h"
#include "core/Level.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/TextMessageEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewInGame.h"
#include "missions/TSequencerManager.h"
#include "vehicles/Aircraft.h"

namespace {
// Hands the level to a cinematic sequence and takes it back afterwards. SetTSequenceManager must
// pick the sequence before Init, which saves the view and camera settings, switches normal play
// off and activates the sequence. Update closes the step once Displayed is set and the sequence is
// not playing. CloseStep either ends the level, if this is its last step, or restores what Init
// saved and moves on, so it relies on Init having run.
engine::Camera* MainCameraOf(Level& level) {
    return level.MainCamera ? level.MainCamera->GetComponent<engine::Camera>() : nullptr;
}
CameraTouch* TouchOf(Level& level) {
    return level.CameraGroup ? level.CameraGroup->GetComponent<CameraTouch>() : nullptr;
}
void SetMarkers(bool on) {
    if (GUITargetMarks* marks = GUITargetMarks::instance.get()) marks->sceneObject().SetActive(on);
}
void OpenPage(const char* name) {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate(name);
}
}  // namespace

// An unknown name, or an object without the component, leaves the reference empty; the step still
// runs, but without a sequence.
void LevelStep_Sequence::SetTSequenceManager(const std::string& sequenceName) {
    Level* level = Level::ActiveLevel.get();
    engine::SceneObject* found = level ? Master::FindGO(level->sceneObject(), sequenceName) : nullptr;
    sequenceManager.Reset(found ? found->GetComponent<TSequencerManager>() : nullptr);
    if (!sequenceManager) engine::Log::Warning("cinematic step: no sequence \"" + sequenceName + "\" in the level");
}

void LevelStep_Sequence::Init() {
    LevelStep::Init();
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    // Read before SetView(0) below changes it, so that CloseStep can return to the player's own
    // view.
    originalView = level->CameraView;
    // Only a sped-up clock is brought back to 1; a slower one is left alone, and CloseStep does
    // not bring the faster rate back.
    if (engine::Time::timeScale() > 1) engine::Time::SetTimeScale(1);
    // Map is called on the active page, so this has to come before OpenPage replaces that page
    // with GameIntro.
    if (level->MapMode)
        if (MenuMaster* pages = MenuMaster::instance.get())
            if (auto* inGame = dynamic_cast<MenuViewInGame*>(pages->ActiveMenuView.get())) inGame->Map();
    level->TimeEnabled = false;
    Aircraft* a = Vehicle();
    if (a) a->SetAutoPilot(true);
    level->SetView(0);
    if (a) a->ControlsDisabled = true;
    level->SetGUIEnabled(false);
    OpenPage("GameIntro");
    if (level->MainCamera) {
        engine::Transform& cam = level->MainCamera->transform();
        originalPosition = cam.localPosition();
        originalEuler = cam.localEulerAngles();
        originalParent.Reset(cam.parent() ? &cam.parent()->sceneObject() : nullptr);
    }
    if (engine::Camera* cam = MainCameraOf(*level)) {
        originalCullingMask = cam->cullingMask;
        originalNearClipPlane = cam->nearClipPlane;
        originalFarClipPlane = cam->farClipPlane;
    }
    SetMarkers(false);
    if (CameraTouch* touch = TouchOf(*level)) {
        // Remembered so that touch control that was already off stays off after the cinematic.
        originalCameraTouch = touch->enabled();
        touch->Reset();
        touch->SetEnabled(false);
    }
    // Activated last, when the camera's placement and settings are already saved, so the sequence
    // cannot change them before they are stored.
    if (sequenceManager) sequenceManager->sceneObject().SetActive(true);
}

void LevelStep_Sequence::DisplayStartMessage() {
    if (Message)
        if (Manager* manager = Manager::instance.get(); manager && manager->FooterMessage)
            manager->FooterMessage->DisplayMessage(Message->text, Message->duration, Message->delay);
    Displayed = true;
}

void LevelStep_Sequence::Update() {
    LevelStep::Update();
    // Without a sequence only the caption flag is awaited, so the step closes as soon as Displayed
    // is set.
    if (Displayed && !(sequenceManager && sequenceManager->isPlaying)) CloseStep();
}

void LevelStep_Sequence::CloseStep() {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    // Update arrives here with the sequence already finished; any other call during playback cuts
    // it short.
    if (sequenceManager && sequenceManager->isPlaying) sequenceManager->Stop();
    // The index counts from zero: with 5 steps, index 4 gives 4 + 1 = 5 and is the last, while
    // index 3 is not.
    if (static_cast<int>(level->Steps.size()) == level->CurrentStepIndex + 1) {
        // The cinematic ends the mission: the win comes at the next fixed step, camera untouched.
        level->endtimeLeft = 0;
        level->NextStep();
        // Returning here skips all the restoring below, so this step does not switch the
        // autopilot, controls or page back.
        return;
    }
    level->TimeEnabled = true;
    Aircraft* a = Vehicle();
    if (a) a->SetAutoPilot(false);
    if (level->MainCamera) {
        engine::Transform& cam = level->MainCamera->transform();
        // The parent comes first because the local position and angles set next are relative to
        // it. A camera that had no parent, or whose parent is gone, is left without one.
        cam.SetParent(originalParent ? &originalParent->transform() : nullptr, false);
        cam.SetLocalPosition(originalPosition);
        cam.SetLocalEulerAngles(originalEuler);
    }
    if (engine::Camera* cam = MainCameraOf(*level)) {
        cam->cullingMask = originalCullingMask;
        cam->nearClipPlane = originalNearClipPlane;
        cam->farClipPlane = originalFarClipPlane;
    }
    if (CameraTouch* touch = TouchOf(*level)) touch->SetEnabled(originalCameraTouch);
    OpenPage("InGame");
    if (a) a->ControlsDisabled = false;
    level->SetView(originalView);
    level->SetGUIEnabled(true);
    SetMarkers(true);
    Accomplished = true;
    if (level->GUIMessage) level->GUIMessage->Stop();
    if (Manager* manager = Manager::instance.get(); manager && manager->FooterMessage) manager->FooterMessage->Stop();
    StopEvidence();
    level->NextStep();
}
