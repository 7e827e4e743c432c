// Sliding parts of the showroom features.
#include "frontend/showroom/AircraftPresentationEvent_Translate.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

void AircraftPresentationEvent_Translate::Awake() { original = sceneObject().transform().localPosition(); }

// Idle until a feature plays it.
void AircraftPresentationEvent_Translate::Start() {
    if (!isPlaying) SetEnabled(false);
}

// Enabling comes first because Start, or the end of an earlier return, may have left the component
// disabled.
void AircraftPresentationEvent_Translate::Play() {
    SetEnabled(true);
    AircraftPresentationEvent::Play();
}

void AircraftPresentationEvent_Translate::Update() {
    Transform& t = sceneObject().transform();
    // Clamped so that a long frame lands on the goal and not past it: velocity 2 and 0.6 s give
    // 1.2, held to 1.
    const float k = Clamp01(Time::deltaTime() * velocity);
    if (isPlaying) {
        t.SetLocalPosition(Lerp(t.localPosition(), target, k));
        return;
    }
    // Stop only clears isPlaying, so the component stays enabled and eases back from wherever the
    // part had got to.
    const Vec3 back = Lerp(t.localPosition(), original, k);
    if (Distance(back, original) < kSnapMetres) {
        t.SetLocalPosition(original);
        SetEnabled(false);
    } else {
        t.SetLocalPosition(back);
    }
}
