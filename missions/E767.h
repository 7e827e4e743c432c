// The refuelling tanker's mover: flies the target object it sits on straight ahead at Speed once
// the refuelling step enables it, and the tanker templates (the mission's and the free flight's).
#pragma once

#include <string_view>

#include "core/ReplayObject.h"

namespace engine {
class SceneObject;
}

class E767 : public ReplayObject {
public:
    static constexpr std::string_view kTemplate = "Aircrafts/E767/E767R";
    static constexpr std::string_view kTriggerName = "RefuelTrigger";
    // m around the basket: the probe has reached it (the drogue and the hose just ahead of it).
    static constexpr float kContactRadius = 5;

    float Speed = 150;  // m/s, also handed to the vehicle locked behind

    void FixedUpdate() override;

    // The tanker's model and the refuelling contact on the hose's basket, under root; returns the
    // contact object.
    static engine::SceneObject& BuildTanker(engine::SceneObject& root);
    // The mission tanker, and the free-flight tanker of E767TW.
    static void RegisterTemplate();
};
