// Night identification of targets by tapping them.
#include "core/steps/LevelStep_NightVisionRec.h"

#include <algorithm>

#include "cockpit/GUIMessage.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "missions/IdentificationTarget.h"
#include "vehicles/NightVision.h"

// Runs a tap-to-identify step that alternates between waiting for a tap and filming. Init switches
// night vision on; the targets are registered through AddIndentificationTarget. While waiting,
// Update compares a tap with the projected position of each unidentified target and passes a hit
// to Choose, which starts the filming. While filming, Update only counts RecoinssanceTimeLeft
// down, then marks the target identified. When none is left to identify, night vision goes off and
// the step completes.
void LevelStep_NightVisionRec::AddIndentificationTarget(engine::SceneObject* go) {
    IdentificationTarget* t = go ? go->GetComponent<IdentificationTarget>() : nullptr;
    if (!t) {
        engine::Log::Warning("night identification: \"" + (go ? go->name() : std::string("(none)")) +
                             "\" has no identification marker and is left out");
        return;
    }
    targets.emplace_back(t);
}

void LevelStep_NightVisionRec::Init() {
    LevelStep::Init();
    SetNightVision(true);
}

void LevelStep_NightVisionRec::SetNightVision(bool on) {
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    // A missing camera, or one without a NightVision component, is passed over, so either camera
    // may be absent.
    for (engine::SceneObject* camera : {level->MainCamera.get(), level->InnerCockpitCamera.get()})
        if (NightVision* nv = camera ? camera->GetComponent<NightVision>() : nullptr) nv->SetEnabled(on);
}

void LevelStep_NightVisionRec::Update() {
    LevelStep::Update();
    Level* level = Level::ActiveLevel.get();
    if (!level) return;
    if (recording) {
        RecoinssanceTimeLeft -= engine::Time::deltaTime();
        if (RecoinssanceTimeLeft < 0) {
            recording = false;
            // The target may have vanished while it was being filmed; the completion test below
            // then counts it as done.
            if (currentIdentificationTarget) currentIdentificationTarget->Identified = true;
            if (level->Recording) level->SetRecording(false);
            TargetGO.Reset();
        }
        // No tap is read while filming, so a second target cannot replace the current one, and
        // completion waits for the update after the last filming ends.
        return;
    }
    // A target whose object is gone cannot be filmed any more: it counts as identified.
    const bool allDone = std::all_of(targets.begin(), targets.end(),
                                     [](const engine::Ref<IdentificationTarget>& t) { return !t || t->Identified; });
    // An empty list also passes, since all_of is true for no elements, so a step without targets
    // completes at once.
    if (allDone) {
        if (level->Recording) level->SetRecording(false);
        SetNightVision(false);
        Complete(false, true);
        return;
    }
    engine::Vec2 tap;
    if (!ReadTap(tap)) return;
    engine::Camera* camera = TapCamera();
    if (!camera) return;
    for (const auto& ref : targets) {
        IdentificationTarget* t = ref.get();
        if (!t || t->Identified) continue;
        // Cleared before each test, so a tap that reaches no target leaves TargetGO empty.
        TargetGO.Reset();
        const engine::Vec3 p = camera->WorldToViewportPoint(t->transform().position());
        // A target behind the camera would also project onto the screen, mirrored: only those in
        // front can be chosen.
        if (p.z <= 0) continue;
        // With a tap at (0.50, 0.50), an image at (0.53, 0.52) is about 0.036 away and is chosen,
        // while one at (0.56, 0.50) is 0.06 away and is not. The first target in list order within
        // reach wins, even if a later one is nearer.
        if (engine::Magnitude(engine::Vec2(p.x, p.y) - tap) < kTapReach) {
            Choose(*t);
            return;
        }
    }
}

bool LevelStep_NightVisionRec::ReadTap(engine::Vec2& at) {
    engine::Vec2 pixels;
    if (Master::InputKeyboard()) {
        if (!engine::Input::GetMouseButtonDown(0)) return false;
        pixels = engine::Input::mousePosition();
    } else {
        const auto& touches = engine::Input::touches();
        // Only a lone finger that has just touched down counts; holding or dragging it does not
        // repeat the tap.
        if (touches.size() != 1 || touches[0].phase != engine::TouchPhase::Began) return false;
        pixels = touches[0].position;
    }
    // Fractions match the viewport coordinates used for the targets: x = 960 on a screen 1920 wide
    // gives 0.5. The lower bound of 1 avoids dividing by a zero screen size.
    at = engine::Vec2(pixels.x / std::max(1, engine::Screen::width), pixels.y / std::max(1, engine::Screen::height));
    return true;
}

// Needs an active level, which Update has checked before the call. Views 1 and 2 project through
// the cockpit camera, other views through the main one.
engine::Camera* LevelStep_NightVisionRec::TapCamera() {
    Level* level = Level::ActiveLevel.get();
    const bool cockpit = level->CameraView == 1 || level->CameraView == 2;
    engine::SceneObject* holder = cockpit ? level->CockpitCamera.get() : level->MainCamera.get();
    return holder ? holder->GetComponentInChildren<engine::Camera>() : nullptr;
}

void LevelStep_NightVisionRec::Choose(IdentificationTarget& target) {
    Level* level = Level::ActiveLevel.get();
    level->SetRecording(true);
    if (level->GUIMessage)
        level->GUIMessage->DisplayMessage(engine::Localization::Get("taranto06_04") + " " + target.ID, 6, 2);
    // From here on Update takes its filming branch, so the time and the current target must both
    // be set before the next update.
    recording = true;
    RecoinssanceTimeLeft = kRecordSeconds;
    currentIdentificationTarget.Reset(&target);
    TargetGO.Reset(&target.sceneObject());
    // Identified targets leave navigation and the markers.
    if (TargetTag* tag = target.sceneObject().GetComponent<TargetTag>()) engine::Runtime::Current().Destroy(tag);
}
