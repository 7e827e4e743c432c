// Challenge: land at the airport with the touchdown as close as possible to a mark on the runway.
#pragma once

#include "core/Level_Challenge.h"
#include "engine/Ref.h"

class Level_HitPoint : public Level_Challenge {
public:
    static constexpr float kLiveRange = 400;  // m: farther away the live readout is blank

    float relativePosition = 0.5f;  // where the mark lies from runway end 1 (0) to end 2 (1)
    float distance = 0;             // of the touchdown from the mark, m
    bool measured = false;          // a touchdown right on the mark measures 0
    engine::Ref<engine::SceneObject> runwayStart1, runwayStart2, targetCylinder;

    void Awake() override;
    void Update() override;
    float ChallengeValue() const override { return distance; }

    // The point at `relative` (clamped to 0..1) of the way from end1 to end2.
    static engine::Vec3 MarkPoint(const engine::Vec3& end1, const engine::Vec3& end2, float relative);

private:
    bool PlaceMark();
};
