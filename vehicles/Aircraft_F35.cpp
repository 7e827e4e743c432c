// The lift-fan jet: the fan doors, the fan and the nozzle clip over the HAR's nozzle flight.
#include "vehicles/Aircraft_F35.h"

#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

engine::Animation* Aircraft_F35::Anim() const {
    return goModel ? goModel->GetComponent<engine::Animation>() : nullptr;
}

void Aircraft_F35::Start() {
    Aircraft::Start();
    engine::Animation* anim = Anim();
    if (!anim) return;
    if (auto* doors = anim->GetState("vertical")) {
        doors->layer = 1;
        doors->speed = -1;  // closed
    }
    if (auto* nozzle = anim->GetState("engine")) nozzle->layer = 2;
}

void Aircraft_F35::UpdateDoors() {
    engine::Animation* anim = Anim();
    engine::AnimationState* doors = anim ? anim->GetState("vertical") : nullptr;
    if (!doors) return;
    if (Vertical > 0) {
        if (doors->speed != 1) {
            doors->speed = 1;
            anim->Play("vertical");
        }
    } else if (doors->speed != -1) {
        // Closing from fully open runs the clip back from its end.
        if (doors->normalizedTime() == 0) doors->SetNormalizedTime(1);
        doors->speed = -1;
        anim->Play("vertical");
    }
}

void Aircraft_F35::SpinFan(float degrees) {
    if (TopPropeller) TopPropeller->transform().Rotate(engine::Vec3s::up, degrees, engine::Space::Self);
}

void Aircraft_F35::PoseNozzles(float angle) {
    if (engine::Animation* anim = Anim())
        if (auto* clip = anim->GetState("engine")) anim->SampleAt("engine", clip->length() * angle / 90);
    if (VerticalEngine2) VerticalEngine2->transform().SetLocalEulerAngles(engine::Vec3(angle, 0, 0));
}

void Aircraft_F35::SetInputs() {
    if (!ControlsDisabled) UpdateDoors();
    Aircraft_HAR::SetInputs();
    SpinFan(kFanRate * engine::Time::deltaTime());
}

void Aircraft_F35::SetReplayFrame(const ObjectFrame& Frame) {
    Aircraft::SetReplayFrame(Frame);  // restores Vertical, the recorded command
    const float dt = engine::Time::deltaTime();
    SpinFan(kReplayFanRate * dt);
    UpdateDoors();
    // The nozzles move toward the recorded command as they did in flight.
    if (DriveNozzles(dt)) SpinFan(kReplayFanRate * dt);
}
