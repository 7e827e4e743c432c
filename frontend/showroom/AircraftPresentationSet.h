// One camera move of the showroom, kept inside a hangar model: the camera glides from one point
// to another while its aim and field of view blend, with a slight wobble.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class AircraftPresentationSet : public engine::Component {
public:
    engine::Vec3 from{0}, to{0};          // camera positions, scene space
    engine::Vec3 lookFrom{0}, lookTo{0};  // look-at points
    float POVfrom = 60, POVto = 60;       // field of view, degrees
    float duration = 0;                   // s; 0 or less takes the showroom's default
    bool rotationModel = false;
    float NoiseAmount = 0.01f;
    float NoiseFrequency = 5;

    // Puts the camera `p` (0..1) of the way through the move at game time `time`.
    void Apply(engine::Camera& camera, float p, double time) const;
    // Takes the positions of the children "from", "to", "lookfrom" and "lookto", where present.
    void Realign();
};
