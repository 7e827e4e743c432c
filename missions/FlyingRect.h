// A flying target frame: a square the vehicle flies through; each pass of its fuselage raises
// RectHit for whoever listens.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

class FlyingRect : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Scene/FlyingRect";
    static constexpr float kSide = 30;  // m, of the opening

    struct EventArgs {};
    using Handler = std::function<void(FlyingRect& sender, const EventArgs& e)>;
    std::vector<Handler> RectHit;

    void OnTriggerEnter(engine::Collider& other) override;
    // Raises RectHit with this frame as the sender.
    virtual void OnRectHit(const EventArgs& e);

    // The frame (four bars round the opening, facing along z) and the trigger filling it.
    static void RegisterTemplate();
};
