// Key and controller navigation: a selectable widget with optional neighbour links. Without a
// link in a direction the nearest selectable that way on screen is taken.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class SceneObject;

class UiKeyNavigation : public Behaviour {
public:
    Ref<SceneObject> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    bool startsSelected = false;  // takes the selection when enabled

    void OnEnable() override;
    void OnDisable() override;
    // Visible, enabled, on an active object and not a disabled control.
    bool usable() const;
    Ref<SceneObject> Link(std::string_view direction) const;
};

}  // namespace engine
