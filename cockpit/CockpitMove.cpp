// The canopy's motion and sound.
#include "cockpit/CockpitMove.h"

#include "core/Master.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

float CockpitMove::Angle() const {
    const float x = transform().localEulerAngles().x;
    // Angles just below zero can read as nearly 360. Without the wrap, 359 would look far from
    // closed instead of one degree away.
    return x > 180 ? x - 360 : x;
}

void CockpitMove::SetAngle(float degrees) { transform().SetLocalRotation(Euler(degrees, 0, 0)); }

// Enabling restarts Update, which switches the component off at the end of every move.
void CockpitMove::Move(float target) {
    xtarget = target;
    SetEnabled(true);
    if (auto* sound = sceneObject().GetComponent<AudioSource>()) sound->Play();
}

void CockpitMove::Open() { Move(kOpenAngle); }
void CockpitMove::Close() { Move(0); }
// Sets only the rotation; xtarget and the enabled state stay, so a move still running carries on
// from here.
void CockpitMove::SetOpen() { SetAngle(kOpenAngle); }
void CockpitMove::SetClose() { SetAngle(0); }

void CockpitMove::Update() {
    auto* sound = sceneObject().GetComponent<AudioSource>();
    if (Master::GameState() != eGameState::PLAYING || Master::Paused()) {
        if (sound && sound->isPlaying()) sound->Pause();
        return;
    }
    if (sound && sound->isPaused()) sound->UnPause();
    const float a = MoveTowards(Angle(), xtarget, kTurnRate * Time::deltaTime());
    const bool opening = xtarget > 0;
    // The test depends on the direction: opening settles above 29 degrees, closing below 1, and
    // either then takes the exact end angle.
    if (opening ? a > xtarget - kSnap : a < xtarget + kSnap) {
        SetAngle(xtarget);
        SetEnabled(false);
        return;
    }
    SetAngle(a);
}
