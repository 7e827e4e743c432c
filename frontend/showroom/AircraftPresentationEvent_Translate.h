// A feature animation that slides a part to a local position while open and back when closed.
#pragma once

#include "engine/Math.h"
#include "frontend/showroom/AircraftPresentationEvent.h"

class AircraftPresentationEvent_Translate : public AircraftPresentationEvent {
public:
    static constexpr float kSnapMetres = 0.1f;

    engine::Vec3 target{0};  // local position while open
    engine::Vec3 original{0};
    float velocity = 2;

    void Awake() override;
    void Start() override;
    void Play() override;
    void Update() override;
};
