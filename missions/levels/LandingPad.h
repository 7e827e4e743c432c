// A helicopter landing pad at a named place: a painted disc seen from far off, a target tag of the
// place's name for the steps and the navigation, and a smoke marker that a landing step lights.
#pragma once

struct WorldPlace;

namespace engine {
class SceneObject;
}

class LandingPad {
public:
    LandingPad() = delete;

    static constexpr float kRadius = 10;  // m

    // The pad under the world's air node at the place; null without a world. It stands where the
    // place says until Settle puts it on the ground.
    static engine::SceneObject* Add(const WorldPlace& place);
    // On the terrain below it (loaded by the end of the briefing); false while no ground is there.
    static bool Settle(engine::SceneObject& pad);
};
