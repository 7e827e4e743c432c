// Lets an effect's particles die out and then removes the effect: after `time` the first system
// stops emitting, and `maxTime` later the object goes with all its systems.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

class DestroyRubble : public engine::Behaviour {
public:
    float maxTime = 3;  // s between stopping the particles and removing the object
    std::vector<engine::Ref<engine::ParticleSystem>> particleSys;
    float time = 0;  // s before the particles are stopped

    void Start() override { StartCoroutine(Run()); }

private:
    engine::Routine Run();
};
