// A contact trigger of the vehicle (a skid, a float): every surface it enters or stays on goes
// to the vehicle's landing rules.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class Aircraft;

class Pad : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { Report(other); }
    void OnTriggerStay(engine::Collider& other) override { Report(other); }

private:
    void Report(engine::Collider& other);
    engine::Ref<Aircraft> vehicle_;  // the vehicle this trigger belongs to, once found
};
