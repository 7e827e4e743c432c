// Drawing the roving camera's shots and flying its orbit.
#include "missions/ReplayCameraDynamic.h"

#include <algorithm>
#include <cmath>

#include "core/Level.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "vehicles/Aircraft.h"

using namespace engine;

namespace {

Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

}  // namespace

void ReplayCameraDynamic::Awake() {
    AnswerMessage("Reset", [this] { Reset(); });
}

void ReplayCameraDynamic::OnEnable() {
    ReplayCamera::OnEnable();
    Reset();
}

void ReplayCameraDynamic::OnDisable() { CancelInvoke("Reset"); }

void ReplayCameraDynamic::Reset() {
    if (!isActiveAndEnabled()) return;
    Aircraft* a = Vehicle();
    if (!a) return;
    Random& r = Random::Global();
    shotTime = r.Range(5.0f, 14.0f);
    const float along = a->Velocita * r.Range(0.7f, 1.0f) * shotTime;
    Vec3 centre = a->transform().position() + a->transform().forward() * along;
    RaycastHit hit;
    float ground = 0;
    if (Physics::Raycast(Vec3(centre.x, 10000, centre.z), -Vec3s::up, hit, 15000, layermask)) ground = hit.point.y;
    centre.y = std::max({centre.y, ground + kMinAboveGround, kMinHeight});
    initialPosition = centre;
    CameraFovBase = r.Range(CameraFovBaseMin, CameraFovBaseMax);
    currentFieldOfView = InitialFieldOfView / CameraFovBase;
    angleStart = r.Range(0.0f, 2 * kPi);
    angle = angleStart;
    speed = static_cast<float>(r.Range(5, 20));
    direction = r.Value() < 0.5f ? -1 : 1;
    distance = static_cast<float>(r.Range(150, 300));
    ++shots;
    CancelInvoke("Reset");
    Invoke("Reset", shotTime);
    AnimationStep();
}

void ReplayCameraDynamic::AnimationStep() {
    angle += direction * speed * kDeg2Rad * Time::fixedDeltaTime();
    transform().SetPosition(initialPosition + Vec3(std::sin(angle) * distance, 0, std::cos(angle) * distance));
    if (Aircraft* a = Vehicle()) transform().LookAt(a->transform().position());
    Level* level = Level::ActiveLevel.get();
    if (SceneObject* main = level ? level->MainCamera.get() : nullptr)
        if (auto* cam = main->GetComponent<Camera>()) cam->fieldOfView = currentFieldOfView;
}
