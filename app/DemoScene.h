// The demonstration shown until the game's scenes run from the command line: boxes circling
// over a sea, to show the loop, the fixed step, the transforms and (in the window) the renderer.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Runtime;
}

namespace app {

class Circler : public engine::Behaviour {
public:
    Circler(float radius, float speed, float height) : radius_(radius), speed_(speed), height_(height) {}
    void FixedUpdate() override;

private:
    float radius_, speed_, height_, angle_ = 0;
};

// The circling objects ("Demo0" …), with meshes to draw when `drawable`, plus a sea, a sun and
// a camera the arrow keys turn.
void BuildDemoScene(engine::Runtime& rt, bool drawable);

}  // namespace app
