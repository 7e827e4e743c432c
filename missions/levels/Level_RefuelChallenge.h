// Challenge: meet the tanker at its waypoint and take on fuel as soon as possible; the level
// time counts. The tanks are cut to a reserve a second into the flight.
#pragma once

#include "core/Level_Challenge.h"
#include "engine/Ref.h"

class Level_RefuelChallenge : public Level_Challenge {
public:
    static constexpr float kStartFuel = 3300;  // kg

    engine::Ref<engine::SceneObject> WR;  // the tanker's waypoint, from the template
    engine::Vec3 RefuelPosition{0, 3000, 4000};

    Level_RefuelChallenge();
    void Awake() override;
    void Start() override;
    void set();
};
