// Shows another object while its own object is shown, and hides it again with it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class EnableAlso : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> RelatedGo;

    void OnEnable() override;
    void OnDisable() override;
};
