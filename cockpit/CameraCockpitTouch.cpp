// The cockpit look-around and its lean into the bank.
#include "cockpit/CameraCockpitTouch.h"

#include <any>
#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"
#include "cockpit/InputManager.h"

using namespace engine;

namespace {
// Turns the cockpit camera, and the world camera with it, from the pan angles that arrive through
// SetPanAngle. Update reads the gestures, lets the bank set the target pan while no look is set,
// calls Relax, then eases one rotation and gives it to both cameras so that interior and outside
// stay aligned. A present level decides the aircraft and the hub is not asked, even when that
// level has none.
Aircraft* Vehicle() {
    if (Level* level = Level::ActiveLevel.get()) return level->ActiveAircraft.get();
    InputManager* hub = InputManager::ActiveInputManager.get();
    return hub ? hub->FreeFlightVehicle.get() : nullptr;
}
}  // namespace

void CameraCockpitTouch::Awake() {
    CameraTouch::Awake();
    AnswerMessage("SetPanAngle", [this](const MessageArg& a) {
        if (const Vec2* v = std::any_cast<Vec2>(&a)) SetPanAngle(*v);
    });
}

SceneObject* CameraCockpitTouch::World() const {
    if (SceneObject* world = WorldCamera.get()) return world;
    Level* level = Level::ActiveLevel.get();
    return level ? level->CockpitCamera.get() : nullptr;
}

void CameraCockpitTouch::Start() {
    CameraTouch::Start();
    if (SceneObject* world = World())
        if (auto* c = world->GetComponent<Camera>()) c->cullingMask &= ~(1u << sceneObject().layer());
}

void CameraCockpitTouch::SetPanAngle(Vec2 PanAngle) {
    AngleX = PanAngle.x;
    AngleY = PanAngle.y;
}

void CameraCockpitTouch::Reset() {
    CameraTouch::Reset();
    setted = false;
}

void CameraCockpitTouch::Update() {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) return;
    const bool go = Gestures();
    if (dragStarted_) setted = true;
    // Tested after the drag, so a tap wins when both flags are set in one frame.
    if (tapped_) setted = false;
    if (!go) return;
    // A 30° bank gives a pan of 0.2 * 0.5 = 0.1, and an AngleX of 0.1 aims the view at -5° of yaw.
    if (!setted)
        if (Aircraft* a = Vehicle()) TargetPan = Vec2(kBankLean * std::sin(a->transform().eulerAngles().z * kDeg2Rad), 0);
    Relax();
    const float dt = Time::deltaTime();
    const Vec3 e = transform().localEulerAngles();
    const Quat look = Euler(LerpAngle(e.x, AngleY * kLookLimit, kEase * dt), LerpAngle(e.y, AngleX * -kLookLimit, kEase * dt), 0);
    transform().SetLocalRotation(look);
    if (SceneObject* world = World()) world->transform().SetLocalRotation(look);
}
