// A feature animation that turns a part to a local angle while open and back when closed.
#pragma once

#include "engine/Math.h"
#include "frontend/showroom/AircraftPresentationEvent.h"

class AircraftPresentationEvent_Rotate : public AircraftPresentationEvent {
public:
    static constexpr float kSnapDegrees = 0.1f;

    engine::Vec3 target{0};  // local euler angles while open
    engine::Quat original{1, 0, 0, 0};
    float velocity = 2;

    void Awake() override;
    void Start() override;
    void Play() override;
    void Update() override;
};
