// A clickable pin with a selected look.
#pragma once

#include "engine/Math.h"
#include "maps/pins/PinClickable.h"

// Holds the selected flag and swaps GoSelected and GoNormal to match it; writing the flag directly
// changes no look, so go through SetSelected.
class PinSelectable : public PinClickable {
public:
    engine::Ref<engine::SceneObject> GoSelected, GoNormal;
    bool selected = false;

    bool Selected() const { return selected; }
    virtual void SetSelected(bool on) {
        selected = on;
        Show(GoSelected, on);
        Show(GoNormal, !on);
    }
    virtual void InnerClick(engine::Vec2) {}
    virtual void SelectedChanged() {}
};
