// Turning parts of the showroom features.
#include "frontend/showroom/AircraftPresentationEvent_Rotate.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

void AircraftPresentationEvent_Rotate::Awake() { original = sceneObject().transform().localRotation(); }

// Idle until a feature plays it.
void AircraftPresentationEvent_Rotate::Start() {
    // A Play that came before Start has set isPlaying, and the component then stays enabled.
    if (!isPlaying) SetEnabled(false);
}

void AircraftPresentationEvent_Rotate::Play() {
    SetEnabled(true);
    AircraftPresentationEvent::Play();
}

// Each frame turns the part by a share k of the angle still left, so it slows towards the end:
// velocity 2 and a 0.02 s frame give 0.04.
void AircraftPresentationEvent_Rotate::Update() {
    Transform& t = sceneObject().transform();
    const float k = Time::deltaTime() * velocity;
    if (isPlaying) {
        t.SetLocalRotation(Slerp(t.localRotation(), Euler(target), k));
        return;
    }
    const Quat back = Slerp(t.localRotation(), original, k);
    // Easing only creeps closer to the rest angle, so the last 0.1 degrees are snapped and the
    // updates end.
    if (Angle(back, original) < kSnapDegrees) {
        t.SetLocalRotation(original);
        SetEnabled(false);
    } else {
        t.SetLocalRotation(back);
    }
}
