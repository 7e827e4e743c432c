// The radar scope's heading group: turned to the target's bearing, with the runway and its
// deviation bar on an approach, else the target blip while it is in range.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUIRadarHeading : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Target, Runway, HAlign;
    float Factor = 50000;  // m per unit of the scope
    float Limit = 0.06f;   // m: the blip shows closer than this

    static float BarOffset(float hAngle);
    void FixedUpdate() override;
};
