// The chained flash of one running light.
#include "world/lights/LightSequence.h"

#include "engine/SceneObject.h"
#include "engine/render/Halo.h"

LightSequence::LightSequence() {
    AnswerMessage("setOn", [this] { setOn(); });
    AnswerMessage("setOff", [this] { setOff(); });
}

// A first light set up after it was added starts at its first frame; later enables restart it.
void LightSequence::OnEnable() {
    if (First && started()) SetOn();
}

void LightSequence::Start() {
    if (First) SetOn();
}

void LightSequence::SetOn() { Invoke("setOn", LightDelay); }

void LightSequence::setOn() {
    ShowHalo(true);
    Invoke("setOff", LightTime);
}

void LightSequence::setOff() {
    ShowHalo(false);
    if (LightSequence* next = NextLight.get()) next->SetOn();
}

void LightSequence::ShowHalo(bool on) {
    if (auto* halo = sceneObject().GetComponent<engine::Halo>()) halo->SetEnabled(on);
}
