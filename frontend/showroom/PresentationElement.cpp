// The showroom vehicle's button state.
#include "frontend/showroom/PresentationElement.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

using namespace engine;

// The button's sprite name is the only record of the choice: SetSelected writes it and selected()
// compares it with icon_on, so the two icon names must differ.
void PresentationElement::SetSelected(bool on) {
    Sprite* s = aircraftButton.get();
    if (!s) return;
    const std::string& sprite = on ? icon_on : icon_off;
    s->SetSprite(sprite);
    if (auto* b = s->sceneObject().GetComponent<Button>()) b->normalSprite = sprite;
}

bool PresentationElement::selected() const {
    const Sprite* s = aircraftButton.get();
    return s && s->spriteName() == icon_on;
}
