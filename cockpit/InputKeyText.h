// One row of the key page: shows a binding as "[ {0} ]" and captures a new key for it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class InputKeyText : public engine::Behaviour {
public:
    std::string KeyPrefCode;  // one of the eleven binding preferences
    engine::Ref<engine::Label> LblKey;
    bool changing = false;

    void OnEnable() override;
    void Update() override;
    // The row's button: waits for a key.
    void changeClick();
    // Keys that never bind: Tab, Return, Pause, Escape and the arrows steer the pages and the vehicle.
    static bool Reserved(int code);

private:
    void ShowCode(int code);
};
