// The refuelling tanker's mover: flies the target object it sits on straight ahead at Speed once
// the refuelling step enables it, and the tanker template that rides under that object.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class E767 : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Aircrafts/E767/E767R";

    float Speed = 140;  // m/s, a tanker's refuelling speed

    void FixedUpdate() override;

    // The tanker: its model and the refuelling contact on the hose's basket.
    static void RegisterTemplate();
};
