// The showroom feature animations' shared part.
#include "frontend/showroom/AircraftPresentationEvent.h"

// The lambda calls the virtual Play, so a delayed play reaches the derived class's override.
AircraftPresentationEvent::AircraftPresentationEvent() {
    AnswerMessage("Play", [this] { Play(); });
}

void AircraftPresentationEvent::Play() { isPlaying = true; }

void AircraftPresentationEvent::Stop() {
    CancelInvoke("Play");
    isPlaying = false;
}

void AircraftPresentationEvent::PlayDelayed() {
    SetEnabled(true);
    // Opening again restarts the wait instead of queuing a second play.
    CancelInvoke("Play");
    Invoke("Play", kPlayDelay);
}
