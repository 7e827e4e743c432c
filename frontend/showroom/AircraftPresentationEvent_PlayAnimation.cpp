// Clip playing for the showroom features.
#include "frontend/showroom/AircraftPresentationEvent_PlayAnimation.h"

#include "engine/Animation.h"

using namespace engine;

void AircraftPresentationEvent_PlayAnimation::Play() {
    AircraftPresentationEvent::Play();
    Animation* a = target.get();
    if (!a || !a->Play(clip)) return;
    if (AnimationState* s = a->GetState(clip)) {
        s->speed = 1;
        s->time = 0;
    }
}

void AircraftPresentationEvent_PlayAnimation::Stop() {
    const bool played = isPlaying;
    AircraftPresentationEvent::Stop();
    Animation* a = target.get();
    // Only a clip that went forwards comes back; one that never started has nothing to undo.
    if (!played || !a) return;
    AnimationState* s = a->GetState(clip);
    if (!s) return;
    const float at = s->time;
    a->Play(clip);
    s->speed = -1;
    s->time = at < s->length() ? at : s->length();
}
