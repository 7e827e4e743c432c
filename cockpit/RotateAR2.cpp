// The game-over orbit around the vehicle.
#include "cockpit/RotateAR2.h"

#include <algorithm>
#include <string>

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

bool IsShip(const std::string& model) { return model == "TIRNA" || model == "BRAMEL" || model == "LINDORMA"; }

}  // namespace

Vec2 RotateAR2::Offsets(bool won, bool ship) {
    if (won) return ship ? Vec2(60, 100) : Vec2(4, 20);
    return ship ? Vec2(80, 80) : Vec2(30, 30);
}

float RotateAR2::Floor(float x, float z) {
    // The ground probe looks down on the terrain layer: the same height a ray up from the sea
    // finds on open ground, without missing a ground collider that reaches below the sea or
    // meeting the vehicle itself.
    float ground = 0;
    if (!GroundProbe::HeightBelow(x, z, ground) || ground < 0) ground = 0;
    return ground + kFloorMargin;
}

void RotateAR2::OnEnable() {
    timeleft = kStartDelay;
    started = false;
}

void RotateAR2::LateUpdate() {
    const float dt = Time::deltaTime();
    if (timeleft > 0) {
        timeleft -= dt;
        return;
    }
    Aircraft* a = Vehicle();
    if (!a) return;
    const Vec3 target = a->transform().position();
    if (!started) {
        Level* level = Level::ActiveLevel.get();
        const Vec2 off = Offsets(Master::GameState() == eGameState::WIN, level && IsShip(level->AircraftModel()));
        Vec3 p = target + a->transform().forward() * off.y + Vec3s::up * off.x;
        p.y = std::max(p.y, Floor(p.x, p.z));
        transform().SetPosition(p);
        if (auto* chase = sceneObject().GetComponent<CameraSmooth>()) chase->SetEnabled(false);
        started = true;
        transform().LookAt(target);
        return;
    }
    transform().RotateAround(target, Vec3s::up, kTurnRate * dt);
    Vec3 p = transform().position();
    const float floor = Floor(p.x, p.z);
    if (p.y < floor) {
        p.y = floor;
        transform().SetPosition(p);
    }
    transform().LookAt(target);
}
