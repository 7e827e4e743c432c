// The tour camera.
#include "cockpit/RotateAR4Test.h"

#include <algorithm>

#include "cockpit/CameraSmooth.h"
#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

using engine::Vec3;

// Places the camera by its target in SetTarget and circles that target every frame, while a
// countdown in Update moves on through the children of buildings; Start begins with the active
// aircraft.
void RotateAR4Test::Start() {
    if (auto* chase = sceneObject().GetComponent<CameraSmooth>()) chase->SetEnabled(false);
    if (Level* level = Level::ActiveLevel.get())
        if (Aircraft* a = level->ActiveAircraft.get()) SetTarget(a->sceneObject());
}

void RotateAR4Test::SetTarget(engine::SceneObject& target) {
    lastTarget.Reset(&target);
    const engine::Transform& t = target.transform();
    transform().SetPosition(t.position() + t.forward() * kAhead + engine::Vec3s::up * kAbove);
}

void RotateAR4Test::Update() {
    const float dt = engine::Time::deltaTime();
    changeTime -= dt;
    if (changeTime < 0) {
        changeTime = kVisit;
        if (engine::SceneObject* group = buildings.get(); group && group->transform().childCount() > 0) {
            // Starting from -1, the first visit is child 0. At the last child the index stays put,
            // but SetTarget still runs every kVisit and puts the camera back where that child's
            // orbit began.
            currentIndex = std::min(currentIndex + 1, group->transform().childCount() - 1);
            SetTarget(group->transform().GetChild(currentIndex)->sceneObject());
        }
    }
    engine::SceneObject* target = lastTarget.get();
    if (!target) return;
    const Vec3 centre = target->transform().position();
    transform().RotateAround(centre, engine::Vec3s::up, kTurnRate * dt);
    transform().LookAt(centre);
}
