// A fixed replay camera with a long lens that narrows with the distance to the vehicle, and an
// on-screen camera guide shown while it is in use.
#pragma once

#include "engine/Ref.h"
#include "missions/ReplayCamera.h"

class ReplayCameraZoom : public ReplayCamera {
public:
    engine::Ref<engine::SceneObject> GUICameraGuide;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetZoom(float) override {}

    // 41° beside the vehicle, narrowing to 11° from 1000 m.
    static float FieldOfViewAt(float distance);

private:
    void ShowGuide(bool on);
};
