// The free-flight tanker the in-flight page calls: it flies straight on a random heading, puts the
// player's probe out when the player comes near, holds the player behind it for the refuelling
// and leaves the world afterwards, or once it has been left far behind.
#pragma once

#include <string_view>

#include "core/ReplayObject.h"
#include "engine/Ref.h"

class Aircraft;
namespace engine {
class Collider;
}

class E767TW : public ReplayObject {
public:
    static constexpr std::string_view kTemplate = "Aircrafts/E767/E767TW";
    static constexpr float kPrepareDistance = 5000;  // m: the probe goes out inside it
    static constexpr float kReleaseDistance = 6000;  // m: and back in beyond it (no flicker between)

    float Speed = 118;  // m/s, handed to the vehicle locked behind
    engine::Ref<engine::Collider> RefuelTrigger;
    float timeLimitLeft = 300;  // s before a tanker left behind may go
    float refuelingLeft = 12;   // s of refuelling
    float refueledLeft = 10;    // s the tanker stays after refuelling
    bool refueling = false;
    bool refueled = false;
    bool prepared = false;

    void Start() override;
    void FixedUpdate() override;
    // Gone or switched off: the probe of the vehicle it prepared goes back in.
    void OnDisable() override;
    // The probe reached the basket: the active vehicle is locked behind the tanker.
    void StartRefueling();

    // The tanker, its basket contact and its navigation tag.
    static void RegisterTemplate();

private:
    void Remove();
    engine::Ref<Aircraft> prepared_;  // the vehicle whose probe is out; may be gone before us
};
