// The canopy's motion.
#include "cockpit/CockpitMove.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

float CockpitMove::Angle() const {
    float x = transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

void CockpitMove::SetOpen() {
    targetAngle = kOpenAngle;
    soundPlaying = false;
    Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles(Vec3(kOpenAngle, e.y, e.z));
}

void CockpitMove::Close() {
    targetAngle = 0;
    soundPlaying = Angle() != 0;
}

void CockpitMove::Update() {
    float a = Angle();
    if (a == targetAngle) {
        soundPlaying = false;
        return;
    }
    Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles(Vec3(MoveTowards(a, targetAngle, kTurnRate * Time::deltaTime()), e.y, e.z));
}
