// Passes the toolkit's input notifications of its object on to another object under message
// names of its own, so a child widget can hand its touches to the control or page that owns them.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class EventForward : public engine::Behaviour {
public:
    // The ten notifications, in the order their switches and names are kept.
    enum Notification { Hover, Press, Click, DoubleClick, Select, Drag, Drop, Input, Submit, Scroll, kCount };
    // The toolkit's own name of each notification, also the default forwarded name.
    static const std::array<const char*, kCount> kNames;

    engine::Ref<engine::SceneObject> target;
    // Per notification: forwarded at all (off by default), and under which message name.
    std::array<bool, kCount> forward{};
    std::array<std::string, kCount> forwardName;

    EventForward();
    // Switches one notification on under a message name (its own name when empty).
    void Forward(Notification n, const std::string& name = {});

private:
    // Click, double click and submit carry nothing; the others carry what the toolkit sent.
    static bool CarriesArgument(Notification n) { return n != Click && n != DoubleClick && n != Submit; }
    void Pass(Notification n, const engine::MessageArg& arg);
};
