// A selectable pin of a scenario object: the selected look shows its texts, else the detailed or compact look.
#pragma once

#include "maps/pins/PinSelectable.h"

class PinScenarioObject : public PinSelectable {
public:
    engine::Ref<engine::SceneObject> GoMini;
    void Awake() override;
    void Start() override;
    void Update() override;
    void SetSelected(bool on) override;

private:
    void ApplyLook();
};
