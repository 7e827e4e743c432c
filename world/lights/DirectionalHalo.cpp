// The two-way halo groups.
#include "world/lights/DirectionalHalo.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

DirectionalHalo::DirectionalHalo() { AnswerMessage("UpdateEvery", [this] { UpdateEvery(); }); }

void DirectionalHalo::OnEnable() { InvokeRepeating("UpdateEvery", 0, updateEvery); }

void DirectionalHalo::OnDisable() { CancelInvoke("UpdateEvery"); }

void DirectionalHalo::UpdateEvery() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float d = engine::Dot(cam->transform().forward(), transform().forward());
    // Square to the axis (|d| up to 0.25) neither group shows.
    if (auto* f = forwardGroup.get()) f->SetActive(d > 0.25f);
    if (auto* b = backwardGroup.get()) b->SetActive(d < -0.25f);
}
