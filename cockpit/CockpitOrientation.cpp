// Following the vehicle's rotation.
#include "cockpit/CockpitOrientation.h"

#include "core/Level.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

using namespace engine;

namespace {
Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}
}  // namespace

void CockpitOrientation::OnEnable() {
    if (Aircraft* a = Vehicle()) transform().SetRotation(a->transform().rotation());
}

void CockpitOrientation::LateUpdate() {
    if (Aircraft* a = Vehicle())
        transform().SetRotation(Slerp(transform().rotation(), a->transform().rotation(), Smoothing * Time::deltaTime()));
}
