// A replay record with a second pose, for an object whose child part moves on its own (the
// carrier's ship model rolls and pitches under the deck that the vehicle lands on).
#pragma once

#include "core/ObjectFrame.h"
#include "engine/Math.h"

class ObjectFrame2 : public ObjectFrame {
public:
    engine::Vec3 Position2{0};     // kept for writers that move the child part
    engine::Vec3 EulerAngles2{0};  // the child part's world orientation, degrees
};
