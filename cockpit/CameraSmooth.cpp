// The chase camera's physics-step follow, pan, ground clearance, blend-in and orbit.
#include "cockpit/CameraSmooth.h"

#include <algorithm>
#include <any>

#include "cockpit/CameraTouch.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "frontend/MenuMaster.h"
#include "vehicles/AircraftBase.h"

using namespace engine;

namespace {
// Carries a camera on a rig that trails a target. Each FixedUpdate first moves and aims the rig,
// then works on the child camera's local pose: blend-in, orbit or pan, and last the ground check,
// which must see the final position. SmoothIn, Reset, SetPanAngle and ToggleRotation just set the
// state that the next step reads. A zero local pose is the camera's home on the rig.
Camera* CameraOf(SceneObject* o) { return o ? o->GetComponent<Camera>() : nullptr; }
}  // namespace

void CameraSmooth::Awake() {
    if (transform().childCount() > 0) cameraObject.Reset(&transform().GetChild(0)->sceneObject());
    AnswerMessage("Reset", [this] { Reset(); });
    AnswerMessage("SetPanAngle", [this](const MessageArg& a) {
        if (const Vec2* v = std::any_cast<Vec2>(&a)) SetPanAngle(*v);
    });
    AnswerMessage("SmoothIn", [this] { SmoothIn(); });
    AnswerMessage("ToggleRotation", [this] { ToggleRotation(); });
}

void CameraSmooth::Start() {
    currentDistance = distance;
    runningHeight = height;
}

int CameraSmooth::View() const {
    Level* level = Level::ActiveLevel.get();
    return level ? level->CameraView : ViewWithoutLevel;
}

// Stores the camera's present local pose and field of view as the blend's starting point, so the
// camera must already be where the blend should begin.
void CameraSmooth::SmoothIn() {
    smoothin = true;
    smoothTime = kSmoothInTime;
    if (SceneObject* cam = cameraObject.get()) {
        iPosition = cam->transform().localPosition();
        iRotation = cam->transform().localRotation();
        if (Camera* c = CameraOf(cam)) iFov = c->fieldOfView;
    }
}

void CameraSmooth::CameraHome() {
    if (SceneObject* cam = cameraObject.get()) {
        cam->transform().SetLocalPosition(Vec3s::zero);
        cam->transform().SetLocalRotation(kIdentity);
    }
}

// Takes the first child as the camera again and puts it home. A running blend-in or orbit is not
// stopped here.
void CameraSmooth::Reset() {
    AngleX = AngleY = currentX = currentY = 0;
    if (transform().childCount() > 0) {
        cameraObject.Reset(&transform().GetChild(0)->sceneObject());
        CameraHome();
    }
    runningHeight = height;
}

void CameraSmooth::SetPanAngle(Vec2 PanAngle) {
    // During the orbit FixedUpdate drives the angles itself, so outside pans are dropped.
    if (rotating) return;
    AngleX = PanAngle.x;
    AngleY = PanAngle.y;
}

void CameraSmooth::ToggleRotation() {
    rotating = !rotating;
    AngleX = AngleY = currentX = currentY = 0;
    // Home comes before SmoothIn below, which would otherwise record the orbit's pose as its
    // start.
    CameraHome();
    runningHeight = height;
    if (rotating) {
        currentDistance = kOrbitDistance;
    } else {
        currentDistance = distance;
        SmoothIn();
    }
}

void CameraSmooth::FixedUpdate() {
    SceneObject* targetObject = Target.get();
    if (!targetObject) return;
    const float dt = Time::deltaTime();
    Transform& target = targetObject->transform();
    const AircraftBase* vehicle = targetObject->GetComponent<AircraftBase>();
    const float speed = vehicle ? vehicle->Velocita : 0;
    const Vec3 velocity = vehicle ? vehicle->Velocity : Vec3s::zero;

    Follow(target, speed, dt);
    // Far enough ahead that the nose points into the picture, nearer when slow.
    const Vec3 lookPoint = target.position() + target.forward() * Clamp(speed / 1.5f, 15.0f, 60.0f);
    const Vec3 toLook = lookPoint - transform().position();
    // The roll is multiplied on the right, so it tilts the picture about the line of sight and
    // leaves the aim point centred.
    const Quat aim = LookRotation(toLook) * AngleAxis(b, Vec3s::forward);
    transform().SetRotation(Lerp(transform().rotation(), aim, 3 * dt));

    // An extra view mounts the camera on the vehicle: the rig leaves it alone there.
    SceneObject* camObject = cameraObject.get();
    // The rig has already moved by now, so it keeps following even while the camera is mounted
    // elsewhere.
    if (!camObject || camObject->parent() != &sceneObject()) return;
    Transform& cam = camObject->transform();
    if (smoothin) SmoothInStep(cam, lookPoint, dt);
    if (rotating) {
        AngleY = 0;
        // AngleX grows by 0.2 a second and Pan scales it by 180, so the orbit turns 36° a second,
        // a full circle in ten seconds.
        AngleX += dt / 5;
    }
    Level* level = Level::ActiveLevel.get();
    if (!(level && level->IsShacking)) Pan(cam, target, velocity, dt);
    if (View() == 0) KeepClearOfGround(cam);
}

void CameraSmooth::Follow(Transform& target, float speed, float dt) {
    if (!rotating && currentDistance != distance) currentDistance = Lerp(currentDistance, distance, dt);
    b = LerpAngle(b, target.eulerAngles().z, 4 * dt);
    // Runs from 1 at a speed of 100 or more to 4 at 70 or less; 85 gives 1 + 1.5 = 2.5. The
    // helicopter branch below is what uses it.
    heightDamping = 1 + std::min(3.0f, std::max(0.0f, (100 - speed) / 10));
    const float yaw = LerpAngle(transform().eulerAngles().y, target.eulerAngles().y, rotationDamping * dt);
    if (helicopter)
        heightDampingFactor = Lerp(heightDampingFactor, heightDamping + speed / 330 * 6, 5 * dt);
    else
        heightDampingFactor = Lerp(heightDampingFactor, 20.0f, dt);
    const Vec3 at = target.position();
    const float y = Lerp(transform().position().y, at.y + runningHeight, heightDampingFactor * dt);
    const Vec3 d = AngleAxis(yaw, Vec3s::up) * Vec3s::forward;
    // The lead keeps the rig 0.9 of a step's travel ahead, so it does not trail a step behind.
    const Vec3 lead = target.forward() * (dt * speed * 0.9f);
    // Sits currentDistance behind the target along the level heading. The height is already eased
    // in y, so the lead's vertical part is left out.
    transform().SetPosition(Vec3(at.x - d.x * currentDistance + lead.x, y, at.z - d.z * currentDistance + lead.z));
}

void CameraSmooth::SmoothInStep(Transform& cam, const Vec3& lookPoint, float dt) {
    if (smoothTime <= 0) {
        EndSmoothIn(cam);
        return;
    }
    const float t = Clamp01(1 - smoothTime / kSmoothInTime);
    if (Camera* c = CameraOf(&cam.sceneObject())) c->fieldOfView = Lerp(iFov, kFieldOfView, t);
    // Softens both ends of the move: a quarter of the way through, s is 0.0625 * 2.5, about 0.16.
    // The field of view above uses the plain t.
    const float s = t * t * (3 - 2 * t);
    cam.SetLocalPosition(Lerp(iPosition, Vec3s::zero, s));
    // Needs the position set just above, since the direction is taken from where the camera now
    // stands. The result is a world rotation, so the rig's own is taken out before it is blended
    // as a local one.
    const Quat look = LookRotation(lookPoint - cam.position());
    const Quat localLook = Inverse(transform().rotation()) * look;
    cam.SetLocalRotation(Lerp(iRotation, localLook, s));
    smoothTime -= dt;
}

// Hands over from the blend to play: the camera goes home, the level takes the player's chosen
// view, and the touch look is switched on. CameraView changes before FixedUpdate asks View(), so
// the ground check in this same step follows the new view.
void CameraSmooth::EndSmoothIn(Transform& cam) {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadViewImmediate("InGame");
    cam.SetLocalPosition(Vec3s::zero);
    cam.SetLocalRotation(kIdentity);
    smoothin = false;
    if (Level* level = Level::ActiveLevel.get()) {
        level->CameraView = Master::CameraView();
        level->SetView(level->CameraView);
        level->SetGUIEnabled(true);
    }
    if (Camera* c = CameraOf(&cam.sceneObject())) c->fieldOfView = kFieldOfView;
    if (auto* touch = sceneObject().GetComponent<CameraTouch>()) touch->SetEnabled(true);
}

// Works in three states: a non-zero angle pans and rearms timeBack, a positive timeBack eases the
// camera home, and zero leaves the pose alone.
void CameraSmooth::Pan(Transform& cam, Transform& target, const Vec3& velocity, float dt) {
    if (AngleX != 0 || AngleY != 0) {
        timeBack = TimeBack;
        // A full pan is 180° sideways but 20° up or down; an AngleX of 0.5 heads for 90°.
        currentX = Lerp(currentX, AngleX * 180, 3 * dt);
        currentY = Lerp(currentY, AngleY * 20, 3 * dt);
        // RotateAround adds to the present pose, so each step starts from home; otherwise the
        // angles would pile up.
        cam.SetLocalPosition(Vec3s::zero);
        cam.SetLocalRotation(kIdentity);
        // Pivots a step ahead along the flight path, so the vehicle stays put in the picture.
        const Vec3 ahead = target.position() + velocity * dt;
        // Pitch goes first, while the camera is still behind the target and its right axis means
        // up and down. The yaw then carries that pose round.
        cam.RotateAround(ahead, target.right(), currentY);
        cam.RotateAround(ahead + target.up() * height, target.up(), -currentX);
    } else if (timeBack < 0) {
        // The countdown has run out: what the easing left over is removed at once, and zero stops
        // this from repeating.
        timeBack = 0;
        CameraHome();
        runningHeight = height;
    } else if (timeBack > 0) {
        timeBack -= dt;
        // Cleared so that the next pan grows from behind the target, not from the old angle.
        currentX = currentY = 0;
        const Vec3 p = cam.localPosition();
        cam.SetLocalPosition(p - p * Clamp01(3 * dt));
        cam.SetLocalRotation(Lerp(cam.localRotation(), kIdentity, 3 * dt));
        runningHeight = Lerp(runningHeight, height, 3 * dt);
    }
}

void CameraSmooth::KeepClearOfGround(Transform& cam) {
    // True, with the camera lifted, when it stands lower than its floor: a metre over the ground
    // the ray finds, or the lowest height of a ship's camera.
    auto lift = [this, &cam]() {
        // The ray starts above the camera, so ground is still found when the camera has sunk a
        // little below it. No hit means no lift. With ground at 120 and a metre of clearance, a
        // camera at 120.4 is raised to 121.
        const Vec3 p = cam.position();
        float floor = MinHeight;
        if (AutoLevel) {
            RaycastHit hit;
            if (!Physics::Raycast(p + Vec3s::up * kGroundRayAbove, Vec3s::down, hit, kGroundRayLength, kGroundMask))
                return false;
            floor = hit.point.y + kGroundClearance;
        }
        if (p.y >= floor) return false;
        cam.SetPosition(Vec3(p.x, floor, p.z));
        return true;
    };
    if (lift()) {
        // Remembers that the camera is off its place, so a later step knows to bring it back.
        hitted = true;
    } else if (hitted) {
        // Back to its place on the rig once that place is clear again; dropping there while it is
        // still under the floor would show the inside of the hill for a step.
        cam.SetLocalPosition(Vec3s::zero);
        // Still too low at home means it is lifted again and hitted stays true, so the next steps
        // keep trying.
        hitted = lift();
    }
}
