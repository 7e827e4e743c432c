// Base of the pages of a scene: a page is a scene object below the page switcher, named after the
// page, open while active. Opening shows its body and plays its tweens; closing hides them.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Tween;
}  // namespace engine

class MenuView : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Main;               // the body, hidden first on closing
    engine::Ref<engine::SceneObject> FirstControlFocus;  // selected first under key navigation
    std::vector<engine::Ref<engine::Tween>> Tweeners;    // played forward on each opening
    bool firsttime = true;                               // until the first opening

    // Opening: the page, its body and its tweens; overrides call the base first.
    virtual void InitView();
    void OnEnable() override;
    // Hides the body before a fade covers the page.
    virtual void PreCloseView();
    // Hides the body and the page.
    virtual void CloseView();
    // One step up the switcher's path.
    virtual void Back();
    bool IsOpen() const;
};
