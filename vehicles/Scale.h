// Scales a group of particle systems by one factor: the particles' drawn size bounds, their
// objects' scale and their start speeds, always from the values they had before the first call.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

class Scale : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSys;
    float scale = 1;
    // The unscaled values, one per system, stored by the first call.
    std::vector<float> minsize, maxsize;
    std::vector<engine::Vec3> scaleBackUp;
    bool firstUpdate = true;
    std::vector<std::vector<engine::Vec2>> StartSpeed;  // each as a curve over the cycle

    // Applies `scale`; repeated calls do not compound.
    void UpdateScale();
    // A start speed rising over the cycle from the scaled minimum to the scaled maximum.
    static std::vector<engine::Vec2> ConvertStartSpeed(float i_MinSpeed, float i_MaxSpeed, float scale);

private:
    void Store();
};
