// A button: state colours (or sprites) on its target widget for normal, hover, pressed and
// disabled, a click sound at the UI volume, and a click event.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Color.h"
#include "engine/ui/Control.h"

namespace engine {

class AudioClip;

class Button : public Control {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Ref<Widget> target;  // tinted by state; by default the button's own widget
    Color normal = Colors::white;
    Color hover{0.85f, 0.9f, 1.0f, 1};
    Color pressed{0.7f, 0.7f, 0.75f, 1};
    Color disabled{0.5f, 0.5f, 0.5f, 1};
    // Sprite names by state, for a target that is a sprite; empty keeps the sprite as it is.
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    std::shared_ptr<AudioClip> clickSound;
    Event<> onClick;

    void Awake() override;
    void Update() override;
    State state() const;

private:
    void Apply();
    bool hovered_ = false, held_ = false;
};

}  // namespace engine
