// Drawing the roving camera's shots and flying its orbit.
#include "missions/ReplayCameraDynamic.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"

using namespace engine;

// Circles a point ahead of the aircraft and changes to a new random shot when the current one's
// time is up. Reset draws the orbit and schedules its own next run under the message name
// registered here. AnimationStep advances the angle with the replay and stores the new position;
// Update puts the holder there and aims it at the aircraft.
void ReplayCameraDynamic::Awake() {
    AnswerMessage("Reset", [this] { Reset(); });
}

Transform& ReplayCameraDynamic::Holder() { return CameraHolder ? CameraHolder->transform() : transform(); }

void ReplayCameraDynamic::OnEnable() {
    TakeMainCamera(Holder());
    currentFieldOfView = InitialFieldOfView;
    // Restarts the clock, or the first step would turn the orbit by all the time the camera was
    // off.
    lastUpdateTime = Time::timeSinceLevelLoad();
    // Reset can return before its own cancel when there is no vehicle, so an old call is dropped
    // here.
    CancelInvoke("Reset");
    Reset();
}

void ReplayCameraDynamic::OnDisable() { CancelInvoke("Reset"); }

Vec3 ReplayCameraDynamic::OffTheGround(Vec3 p) const {
    RaycastHit hit;
    // With ground at 300 m, a point at 350 m is lifted to 400 m; where the ray hits nothing, only
    // kMinHeight applies.
    if (Physics::Raycast(Vec3(p.x, 10000, p.z), -Vec3s::up, hit, 15000, layermask) && p.y - hit.point.y < kMinAboveGround)
        p.y = hit.point.y + kMinAboveGround;
    p.y = std::max(p.y, kMinHeight);
    return p;
}

void ReplayCameraDynamic::Reset() {
    if (!isActiveAndEnabled()) return;
    Aircraft* a = Vehicle();
    if (!a) return;
    Random& r = Random::Global();
    shotTime = static_cast<float>(r.Range(5, 15));
    // The point the vehicle will about have reached when the shot ends.
    const float along = shotTime * a->Velocita * r.Range(0.7f, 1.0f);
    initialPosition = OffTheGround(a->transform().position() + a->transform().forward() * along);
    currentFieldOfView = r.Range(CameraFovMin, CameraFovMax);
    angle = 0;
    angleStart = static_cast<float>(r.Range(0, 360)) * kDeg2Rad;
    // Keeps a single call pending, so a shot drawn early does not leave the old timer to cut it
    // short.
    CancelInvoke("Reset");
    Invoke("Reset", shotTime);
    speed = static_cast<float>(r.Range(5, 20));
    if (r.Value() > 0.5f) direction = -direction;
    distance = static_cast<float>(r.Range(150, 300));
    CameraFovBase = r.Range(CameraFovBaseMin, CameraFovBaseMax);
    ++shots;
    position = OffTheGround(initialPosition + Vec3(distance * std::sin(angleStart), 0, distance * std::cos(angleStart)));
    Holder().SetPosition(position);
}

void ReplayCameraDynamic::AnimationStep() {
    Aircraft* a = Vehicle();
    if (!a || a->Stato == eAereoState::ESPLOSO) return;
    const double now = Time::timeSinceLevelLoad();
    angle += static_cast<float>(now - lastUpdateTime) * kDeg2Rad * speed * direction;
    lastUpdateTime = now;
    // The height is checked anew at each step, since the ground changes along the circle.
    position = OffTheGround(Vec3(initialPosition.x + distance * std::sin(angle + angleStart), initialPosition.y,
                                 initialPosition.z + distance * std::cos(angle + angleStart)));
    Holder().SetPosition(position);
}

void ReplayCameraDynamic::Update() {
    Aircraft* a = Vehicle();
    SceneObject* main = MainCamera();
    if (!a || !main) return;
    main->transform().SetLocalPosition(Vec3s::zero);
    main->transform().SetLocalRotation(kIdentity);
    Transform& holder = Holder();
    holder.SetPosition(position);
    holder.LookAt(a->transform().position());
    Camera* cam = main->GetComponent<Camera>();
    if (!Zoom || !cam) return;
    const float d = Distance(holder.position(), a->transform().position());
    // With a base of 3 and a current value of 8, the view is 11 degrees close by, 4 at 500 m and 3
    // from 1000 m.
    cam->fieldOfView = CameraFovBase + currentFieldOfView - currentFieldOfView * EaseOut3(d);
    cam->nearClipPlane = NearClipAt(d);
}

void ReplayCameraDynamic::SetZoom(float z) {
    // Lasts until the next Reset, which draws a new value.
    if (SceneObject* main = MainCamera(); main && main->activeInHierarchy()) currentFieldOfView = InitialFieldOfView * (1 + z);
}
