// The anti-submarine store the helicopter drops: it falls until it meets the sea, leaves a
// splash there and tells the current store-drop step where it fell.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class AntiSom : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Aircrafts/Shared/AntiSom";
    static constexpr std::string_view kSplashTemplate = "Aircrafts/Shared/Splash";

    void OnTriggerEnter(engine::Collider& other) override;
    // The store met the named object: the sea splashes it, anything else ends it silently.
    // Course markers and radar zones are flown through.
    void Entered(engine::SceneObject& other);

    // The store (a falling trigger body) and its splash (a short burst of spray).
    static void RegisterTemplates();
};
