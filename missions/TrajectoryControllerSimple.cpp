// Placing an object on its path and steering it on the level toward the point it was sent to.
#include "missions/TrajectoryControllerSimple.h"

#include <cmath>

#include "core/Master.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

int TrajectoryControllerSimple::PointCount() const {
    return Trajectory ? static_cast<int>(Trajectory->children().size()) : 0;
}

SceneObject* TrajectoryControllerSimple::Point(int index) const {
    const int n = PointCount();
    return index >= 0 && index < n ? Trajectory->children()[static_cast<size_t>(index)].get() : nullptr;
}

void TrajectoryControllerSimple::StartIndices(int& start, int& next) const {
    const int n = PointCount();
    // A random start lies between a point and the one after it, never between the last and the first.
    start = RandomStart ? Random::Global().Range(0, n - 1) : Clamp(StartFromPoint, 0, n - 1);
    next = start + 1 >= n ? 0 : start + 1;
}

void TrajectoryControllerSimple::PlaceAtStart(int start, int next) {
    const Vec3 a = Point(start)->transform().position(), b = Point(next)->transform().position();
    if (RandomStart)
        transform().SetPosition((a + b) * 0.5f);
    else if (StartRepos)
        transform().SetPosition(a);
    const Vec3 look = b - transform().position();
    if (SqrMagnitude(look) > 0) transform().SetRotation(LookRotation(look));
}

void TrajectoryControllerSimple::Start() {
    if (setted || PointCount() == 0) return;
    rigb.Reset(sceneObject().GetComponent<Rigidbody>());
    int start = 0, next = 0;
    StartIndices(start, next);
    PlaceAtStart(start, next);
    NextTarget.Reset(Point(next));
    if (AutoStart) {
        currentSpeed = TargetSpeed;
        if (rigb) rigb->SetVelocity(transform().forward() * currentSpeed);
    }
    setted = true;
}

void TrajectoryControllerSimple::FixedUpdate() {
    if (Master::GameState() == eGameState::GAMEOVER || Master::Paused() || !setted) return;
    const float dt = Time::deltaTime();
    if (SceneObject* target = NextTarget.get()) {
        const Vec3 look = target->transform().position() - transform().position();
        Quat rotation = transform().rotation();
        if (SqrMagnitude(look) > 0) {
            const Quat wanted = LookRotation(look);
            if (std::fabs(DeltaAngle(EulerAngles(rotation).y, EulerAngles(wanted).y)) > kDeadBand)
                rotation = Slerp(rotation, wanted, dt / kTurnTime);
        }
        // Only the heading is kept: a ship never pitches or rolls toward its point.
        transform().SetEulerAngles(Vec3(0, EulerAngles(rotation).y, 0));
    } else {
        TargetSpeed = 0;
    }
    currentSpeed = Lerp(currentSpeed, TargetSpeed, dt * SpeedFactor);
    if (rigb) rigb->SetVelocity(transform().forward() * currentSpeed);
}
