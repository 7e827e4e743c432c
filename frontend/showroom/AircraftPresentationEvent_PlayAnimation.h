// A feature animation that plays a clip of the model's animation player, and plays it backwards
// to return.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/showroom/AircraftPresentationEvent.h"

namespace engine {
class Animation;
}

class AircraftPresentationEvent_PlayAnimation : public AircraftPresentationEvent {
public:
    engine::Ref<engine::Animation> target;
    std::string clip;

    void Play() override;
    void Stop() override;
};
