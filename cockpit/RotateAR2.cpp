// The game-over orbit around the vehicle.
#include "cockpit/RotateAR2.h"

#include <algorithm>

#include "cockpit/CameraSmooth.h"
#include "core/GroundProbe.h"
#include "core/Level.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"

using namespace engine;

namespace {

Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

// Ahead and above distances: wider for the ships, closer once the vehicle has crashed.
Vec2 StartOffset() {
    Level* level = Level::ActiveLevel.get();
    bool ship = level && level->AircraftItem && level->AircraftItem->isShip;
    bool lost = Master::GameState() == eGameState::GAMEOVER;
    if (ship) return lost ? Vec2(60, 20) : Vec2(80, 25);
    return lost ? Vec2(30, 10) : Vec2(40, 12);
}

}  // namespace

void RotateAR2::OnEnable() {
    waitLeft = kStartDelay;
    orbiting = false;
}

void RotateAR2::LateUpdate() {
    Aircraft* a = Vehicle();
    if (!a) return;
    float dt = Time::deltaTime();
    Vec3 target = a->transform().position();
    if (!orbiting) {
        waitLeft -= dt;
        if (waitLeft > 0) return;
        Vec2 off = StartOffset();
        Vec3 ahead = a->transform().forward();
        ahead.y = 0;
        ahead = Normalize(ahead);
        if (ahead == Vec3s::zero) ahead = Vec3s::forward;
        transform().SetPosition(target + ahead * off.x + Vec3s::up * off.y);
        if (auto* chase = sceneObject().GetComponent<CameraSmooth>()) chase->SetEnabled(false);
        orbiting = true;
    }
    transform().RotateAround(target, Vec3s::up, kTurnRate * dt);
    Vec3 p = transform().position();
    // Never below the terrain under the camera; the sea (height 0) where no terrain is hit.
    float ground = 0;
    if (!GroundProbe::HeightBelow(p.x, p.z, ground) || ground < 0) ground = 0;
    p.y = std::max(p.y, ground + kMinHeight);
    transform().SetPosition(p);
    transform().LookAt(target);
}
