// The input hub's tilt reading, physics step and commands.
#include "cockpit/InputManager.h"

#include <cmath>

#include "core/Level.h"
#include "core/Level_Replay.h"
#include "core/Master.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"
#include "vehicles/Aircraft_AB212.h"
#include "world/TW_NavigationManager.h"

// Turns the device's tilt into stick commands once per physics step and relays cockpit commands to
// whatever is being flown. Each setter stores its value in the hub first and then passes it to the
// vehicle, if there is one, so the hub's fields hold the last command even without a vehicle.
// Vehicle commands go through one lookup that prefers the level; camera commands make the same
// choice between the level's rigs and the free-flight views. Gradual flap movement is only
// requested by the commands and is carried out in FixedUpdate, which does nothing unless the game
// is playing and not paused.
engine::Ref<InputManager> InputManager::ActiveInputManager;

namespace {
Level* ActiveLevel() { return Level::ActiveLevel.get(); }
// With a level running, its vehicle is the answer even when it is null; the free-flight vehicle is
// used only when there is no level at all.
Aircraft* Vehicle() {
    if (Level* level = ActiveLevel()) return level->ActiveAircraft.get();
    InputManager* hub = InputManager::ActiveInputManager.get();
    return hub ? hub->FreeFlightVehicle.get() : nullptr;
}
bool Playing() { return Master::GameState() == eGameState::PLAYING && !Master::Paused(); }
// The application's control mode, which the level copies into the telemetry.
int ControlMode() { return Master::ControlMode(); }
bool Easy() { return ControlMode() == 0; }
// A replay camera of the replay level is showing (the chase view of a replay has none).
bool ReplayCameraActive(Level* level) {
    auto* replay = dynamic_cast<Level_Replay*>(level);
    return replay && replay->ActiveReplayCamera();
}

void FieldOfViewUnder(engine::SceneObject* obj, float degrees) {
    if (!obj) return;
    for (engine::Camera* c : obj->GetComponentsInChildren<engine::Camera>(true)) c->fieldOfView = degrees;
}
}  // namespace

void InputManager::Awake() { ActiveInputManager.Reset(this); }

void InputManager::CalculateControllerPosition() {
    // Outside play and in VR the raw angles stay as they were, so values given through
    // setRealPitch and setRealYaw survive; the commands below are recomputed from them either way.
    if (Playing() && !VREnabled) {
        const engine::Vec3 a = engine::Input::acceleration();
        // With the device flat, (0, 0, -1), this is 0; at (0, -0.5, -0.87) it is about -30, the
        // default OffsetPitch, which makes Pitch 0.
        RealPitch = std::atan2(a.y, -a.z) * kRadToDeg;
        RealYaw = a.x * -90;
    }
    const float s = Master::Sensitivity();
    // At sensitivity 0.5 the factor is 1.0 outside VR and 1.2 in it: a raw pitch of -20 with
    // offset -30 gives 10 outside VR.
    Pitch = VREnabled ? RealPitch * (0.4f * s + 1) : (RealPitch - OffsetPitch) * (0.4f * s + 0.8f);
    Yaw = RealYaw * (0.4f * s + 1);
    YawNoSens = RealYaw > 0 ? std::min(RealYaw, 89.0f) : std::max(RealYaw, -89.0f);
    PitchYaw = engine::Vec3(Pitch, 0, Yaw);
}

void InputManager::FixedUpdate() {
    if (!Playing()) return;
    CalculateControllerPosition();
    if (Aircraft* a = Vehicle()) {
        // The vehicle is the source of these states: whatever the hub's setters stored is
        // overwritten on the next step while a vehicle exists.
        StatoAereo = a->Stato;
        StatoLandingGear = a->LandingGearState;
        StatoWings = a->WingsState;
    }
    if (!flapSetting) return;
    // Each step covers a fraction of the remaining gap, so the movement slows and would not arrive
    // by itself. With a 0.02 s step, 0 to 40 starts with 0.8 degrees; once the gap is under 1
    // degree the flaps jump to the target and the movement ends.
    if (std::fabs(Flaps - flapTo) >= 1) {
        setFlaps(engine::Lerp(Flaps, flapTo, engine::Time::fixedDeltaTime()));
    } else {
        setFlaps(flapTo);
        flapSetting = false;
    }
}

void InputManager::setPotenza(float value) {
    Potenza = value;
    if (!Vehicle() || !Easy()) return;
    // In Easy mode the throttle also works the air brake: 0.05 gives full brake, 0.2 half, 0.4
    // none. Values below 0 give full brake too.
    setAirbrake(value < 0.1f ? 1.0f : value < 0.4f ? 0.5f : 0.0f);
}

void InputManager::setAirbrake(float value) {
    Airbrake = value;
    if (Aircraft* a = Vehicle()) a->AirBrake = value;
}

void InputManager::setVertical(float value) {
    Vertical = value;
    if (Aircraft* a = Vehicle()) a->Vertical = value;
}

void InputManager::setFlaps(float value) {
    Flaps = value;
    if (Aircraft* a = Vehicle()) a->SetFlaps(value);
}

void InputManager::setSmoke(bool value) {
    Smoke = value;
    if (Aircraft* a = Vehicle()) a->SetSmoke(value);
}

// Only records the target; a second call during a movement replaces it, and the flaps go on from
// their current angle.
void InputManager::SetFlapTo(float FlapTo) {
    flapSetting = true;
    flapTo = FlapTo;
}

void InputManager::AnimLandingGearDown() {
    Aircraft* a = Vehicle();
    if (!a) return;
    a->SetLandingGearDown();
    if (Easy()) SetFlapTo(40);
}

void InputManager::AnimLandingGearUp() {
    Aircraft* a = Vehicle();
    if (!a) return;
    a->SetLandingGearUp();
    if (Easy()) SetFlapTo(0);
}

void InputManager::AnimWingsDown() {
    if (Aircraft* a = Vehicle()) a->AnimWingsDown();
}

void InputManager::AnimWingsUp() {
    if (Aircraft* a = Vehicle()) a->AnimWingsUp();
}

void InputManager::SetDock() {
    if (Aircraft* a = Vehicle()) a->Dock();
}

void InputManager::SetAction() {
    // Only the light helicopter has an action (water bucket, anti-submarine store).
    if (auto* heli = dynamic_cast<Aircraft_AB212*>(Vehicle())) heli->Action();
}

void InputManager::SetLancio() {
    Level* level = ActiveLevel();
    Aircraft* a = Vehicle();
    if (!level || !a || a->Stato != eAereoState::LANCIOPRONTO) return;
    // The launch belongs to a carrier's catapult: without one there is nothing to launch from.
    if (!a->ActiveCarrierComponent()) {
        engine::Log::Warning("InputManager: the catapult launch needs a carrier");
        return;
    }
    a->Lancio();
    level->Shake();
}

void InputManager::NextRadarTarget() {
    if (!ActiveLevel()) return;
    if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->NextTargetTag();
}

void InputManager::setPanAngle(engine::Vec2 value) {
    PanAngle = value;
    Level* level = ActiveLevel();
    if (!level) {
        if (FreeFlightViews) FreeFlightViews->SendMessage("SetPanAngle", value);
        return;
    }
    if (Master::Replay()) {
        // In a replay the pan goes to the chase rig whatever CameraView says, and nowhere while a
        // replay camera is showing.
        if (!ReplayCameraActive(level) && level->CameraGroup) level->CameraGroup->SendMessage("SetPanAngle", value);
        return;
    }
    // The chase rig and the cockpit look answer the pan by name.
    if (level->CameraView == 0 && level->CameraGroup) level->CameraGroup->SendMessage("SetPanAngle", value);
    if (level->CameraView == 1 && level->InnerCockpitCamera) level->InnerCockpitCamera->SendMessage("SetPanAngle", value);
}

void InputManager::setZoom(float value) {
    Zoom = value;
    Level* level = ActiveLevel();
    if (!level) {
        if (FreeFlightViews) FreeFlightViews->SendMessage("SetZoom", value);
        return;
    }
    if (Master::Replay()) {
        // Zoom 0.5 gives 75 degrees here; the cockpit cameras below use a narrower span, 77.5 for
        // the same zoom.
        if (!ReplayCameraActive(level)) FieldOfViewUnder(level->CameraGroup.get(), 60 + 30 * Zoom);
        return;
    }
    FieldOfViewUnder(level->CameraGroup.get(), 60 + 30 * Zoom);
    for (engine::SceneObject* o : {level->CockpitCamera.get(), level->InnerCockpitCamera.get()})
        if (o)
            if (auto* cam = o->GetComponent<engine::Camera>()) cam->fieldOfView = 70 + 15 * Zoom;
}

void InputManager::ResetView(bool /*extend*/) {
    Level* level = ActiveLevel();
    if (!level) {
        if (FreeFlightViews) FreeFlightViews->SendMessage("ResetView");
        return;
    }
    // The gestures ease on from the hub's pan: left standing, it would swing the next view round.
    PanAngle = engine::Vec2(0);
    if (engine::SceneObject* group = level->CameraGroup.get()) {
        group->SendMessage("Reset");
        group->SendMessage("SetPanAngle", engine::Vec2(0));
    }
    if (engine::SceneObject* inner = level->InnerCockpitCamera.get()) inner->SendMessage("Reset");
}

void InputManager::SetPaused() {
    if (Level* level = ActiveLevel()) level->SetPaused();
}

void InputManager::SetResumed() {
    if (Level* level = ActiveLevel()) level->SetResumed();
}

// Clears the application's pause flag directly, without going through the level as SetResumed
// does.
void InputManager::SetClientResumed() { Master::SetPaused(false); }

void InputManager::SetViewBase() {
    Level* level = ActiveLevel();
    if (!level) return;
    level->CameraView = 0;
    Master::SetCameraView(0);
    level->SetView(0);
    level->SetGUIEnabled(true);
}

void InputManager::SetViewChanged() {
    if (Level* level = ActiveLevel())
        level->NextCameraView();
    else if (FreeFlightViews)
        FreeFlightViews->SendMessage("NextCameraView");
}

void InputManager::SetCalibration() {
    const engine::Vec3 a = engine::Input::acceleration();
    // The same formula as in CalculateControllerPosition, so the attitude held now gives Pitch 0
    // outside VR.
    OffsetPitch = std::atan2(a.y, -a.z) * kRadToDeg;
    engine::Prefs::SetFloat("OffsetPitch", OffsetPitch);
}

void InputManager::InitializeInputGUI(eGearState StartCarrello, float StartPotenza) {
    // The telemetry's nozzle angle starts level too, not at the last level's value.
    if (StateManager* telemetry = StateManager::ActiveStateManager.get()) telemetry->Vertical = 0;
    setAirbrake(0);
    setFlaps(0);
    Rudder = 0;
    StatoLandingGear = StartCarrello;
    // Must come after setAirbrake(0): in Easy mode a start throttle of 0 sets the air brake to 1,
    // which the earlier reset would otherwise undo.
    setPotenza(StartPotenza);
}

engine::SceneObject* InputManager::FindGO(engine::SceneObject* Container, const std::string& Name) {
    // An inactive object hides its whole subtree from the search. Otherwise the object itself is
    // tested before its children, and each child's subtree is finished before the next child, so
    // of several equal names the first in that order wins.
    if (!Container || !Container->activeInHierarchy()) return nullptr;
    if (Container->name() == Name) return Container;
    for (const auto& child : Container->children())
        if (engine::SceneObject* found = FindGO(child.get(), Name)) return found;
    return nullptr;
}
