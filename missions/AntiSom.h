// The anti-submarine store the helicopter drops: it falls until it meets the sea, leaves a
// splash there and tells the current store-drop step where it fell.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class AntiSom : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Aircrafts/Shared/AntiSom";
    static constexpr std::string_view kSplashTemplate = "Aircrafts/Shared/Splash";

    void OnTriggerEnter(engine::Collider& other) override;
    // The store met the named object: the sea splashes it, anything else ends it silently.
    // Course markers and radar zones are flown through. Judged at the next step or frame.
    void Entered(engine::SceneObject& other);
    void FixedUpdate() override;
    void Update() override;

    // The store (a falling trigger body) and its splash (a short burst of spray).
    static void RegisterTemplates();

private:
    void Judge();
    bool metSea_ = false, metOther_ = false;  // in the step being judged
    bool spent_ = false;                      // judged: the store is on its way out
    engine::Vec3 seaAt_{0};                   // where it met the sea
};
