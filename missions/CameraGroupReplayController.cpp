// Recording the chase rig and panning it during a replay.
#include "missions/CameraGroupReplayController.h"

#include <algorithm>

#include "cockpit/CameraSmooth.h"
#include "cockpit/RotateAR2.h"
#include "core/Level.h"
#include "core/ObjectFrameCameraGroup.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"

using namespace engine;

namespace {

// Records the rig's pose together with a centre to pan around, then turns the main camera about
// that centre during a replay. InitReplay has to come first, since it takes the camera reference
// and the starting time. SetReplayFrame then restores the pose, refreshes the centre and runs one
// PanStep with the time since the previous call. The pan input arrives separately through
// SetPanAngle and stays in force until it is set again.
Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

}  // namespace

void CameraGroupReplayController::Awake() {
    AnswerMessage("SetPanAngle", [this](const MessageArg& a) {
        if (const Vec2* v = std::any_cast<Vec2>(&a)) SetPanAngle(*v);
    });
}

void CameraGroupReplayController::SetPanAngle(Vec2 PanAngle) {
    AngleX = PanAngle.x;
    AngleY = PanAngle.y;
}

std::unique_ptr<ObjectFrame> CameraGroupReplayController::RecordReplayFrame() {
    auto frame = std::make_unique<ObjectFrameCameraGroup>();
    frame->Position = transform().position();
    frame->EulerAngles = transform().eulerAngles();
    if (Aircraft* a = Vehicle()) {
        const auto* body = a->sceneObject().GetComponent<Rigidbody>();
        // A step ahead, so the pan keeps turning around the vehicle as it moves.
        frame->RotationCenter = a->transform().position() + (body ? body->velocity() : Vec3(0)) * Time::deltaTime();
    }
    // A moved-from container may still hold something, so the clear makes sure that the next
    // recorded frame doesn't repeat these events.
    frame->Events = std::move(PendingReplayEvents);
    PendingReplayEvents.clear();
    return frame;
}

void CameraGroupReplayController::InitReplay(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    if (auto* orbit = sceneObject().GetComponent<RotateAR2>()) orbit->SetEnabled(false);
    if (auto* chase = sceneObject().GetComponent<CameraSmooth>()) chase->SetEnabled(false);
    Level* level = Level::ActiveLevel.get();
    cameraObject.Reset(level ? level->MainCamera.get() : nullptr);
    lastUpdateTime = Time::timeSinceLevelLoad();
}

void CameraGroupReplayController::SetReplayFrame(const ObjectFrame& Frame) {
    ReplayObject::SetReplayFrame(Frame);
    // A frame of another type leaves the previous centre in use.
    if (const auto* f = dynamic_cast<const ObjectFrameCameraGroup*>(&Frame)) rotationCenter = f->RotationCenter;
    const double now = Time::timeSinceLevelLoad();
    PanStep(static_cast<float>(now - lastUpdateTime));
    lastUpdateTime = now;
}

void CameraGroupReplayController::PanStep(float dt) {
    SceneObject* cam = cameraObject.get();
    if (!cam) return;
    Transform& t = cam->transform();
    const float k = 3 * dt;
    if (AngleX != 0 || AngleY != 0) {
        timeBack = TimeBack;
        // Eases toward the target angle: at a dt of 0.02 k is 0.06, so full input takes currentX
        // from 0 to 10.8 degrees in the first step. The cap at 1 stops a step longer than a third
        // of a second from overshooting.
        currentX += (AngleX * kPanX - currentX) * std::min(k, 1.0f);
        currentY += (AngleY * kPanY - currentY) * std::min(k, 1.0f);
        // Back to rest before turning, because currentX and currentY are whole angles from rest;
        // without this each step would add them to the last one's turn.
        t.SetLocalPosition(Vec3s::zero);
        t.SetLocalRotation(kIdentity);
        Aircraft* a = Vehicle();
        t.RotateAround(rotationCenter, a ? a->transform().right() : transform().right(), currentY);
        t.RotateAround(rotationCenter, transform().up(), -currentX);
    } else if (timeBack < 0) {
        // Reached at the start and again when the countdown below passes zero. It clears what the
        // easing left over, and the zero then keeps all three branches idle until the next pan.
        timeBack = 0;
        t.SetLocalPosition(Vec3s::zero);
        t.SetLocalRotation(kIdentity);
    } else if (timeBack > 0) {
        timeBack -= Time::deltaTime();
        currentX = 0;
        t.SetLocalPosition(t.localPosition() * (1 - Clamp01(k)));
        t.SetLocalRotation(Slerp(t.localRotation(), kIdentity, k));
    }
    // Never under the ground or the sea floor.
    RaycastHit hit;
    const Vec3 at = t.position();
    // The ray starts 100 above the camera and reaches 100 below it, so a surface over the camera
    // is found too. Only a higher hit moves it: with the camera at -3 and the hit at 0 it goes to
    // 0.2.
    if (Physics::Raycast(at + Vec3s::up * 100.0f, -Vec3s::up, hit, 200, 40960) && hit.point.y > at.y)
        t.SetPosition(Vec3(at.x, hit.point.y + kAboveGround, at.z));
}
