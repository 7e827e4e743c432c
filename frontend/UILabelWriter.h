// A typewriter label: reveals its text character by character on real time, never showing half
// of a markup tag, so colours and bold come in whole.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class UILabelWriter : public engine::Behaviour {
public:
    std::string LocalizationKey;  // typed in the player's language when enabled
    bool wrapPrevent = false;     // breaks the lines once so typing does not re-flow them
    engine::Ref<engine::Label> label;
    float timeToAnimate = 1;
    int charPerSecond = 40;
    double timeStart = 0;
    bool animation = false;
    bool alreadyWrapped = false;
    std::string text;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void setText(const std::string& value, bool animate);
    // What the label shows p of the way (0..1) through typing `full`.
    static std::string Typed(const std::string& full, float p);
    // Characters (not bytes) of a UTF-8 text.
    static size_t Length(const std::string& s);
};
