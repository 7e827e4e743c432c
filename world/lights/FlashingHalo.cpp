// The stepping halo.
#include "world/lights/FlashingHalo.h"

#include "engine/SceneObject.h"
#include "world/SceneVehicle.h"

FlashingHalo::FlashingHalo() { AnswerMessage("UpdateEvery", [this] { UpdateEvery(); }); }

void FlashingHalo::OnEnable() {
    stepped_ = false;
    InvokeRepeating("UpdateEvery", 0, updateEvery);
}

void FlashingHalo::OnDisable() { CancelInvoke("UpdateEvery"); }

void FlashingHalo::UpdateEvery() {
    if (stepped_) ++position;
    stepped_ = true;
    if (position >= numberOfStep || position < 0) position = 0;
    engine::SceneObject* target = RenderTarget.get();
    if (!target) return;
    engine::SceneObject* vehicle = SceneVehicle();
    const float d = vehicle ? engine::Dot(vehicle->transform().forward(), transform().forward()) : 1;
    if (d >= -0.2f) {
        target->SetActive(false);  // not heading towards the halo
        return;
    }
    target->SetActive(true);
    // One step (or none) has nowhere to go: it stays at the start.
    const float t = numberOfStep > 1 ? static_cast<float>(position) / (numberOfStep - 1) : 0;
    target->transform().SetLocalPosition(from + (to - from) * t);
}
