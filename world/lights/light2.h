// A light that copies the direction, intensity, colour and flare of another light every frame
// (a second sun light for layers the first does not reach).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Light;
}

class light2 : public engine::Behaviour {
public:
    engine::Ref<engine::Light> mainlight;
    engine::Ref<engine::Light> light;

    void Start() override;
    void Update() override;
};
