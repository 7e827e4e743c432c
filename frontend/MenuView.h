// Base of the pages of a scene: a page is a scene object below the page switcher, named after the
// page, open while active.
#pragma once

#include "engine/Behaviour.h"

class MenuView : public engine::Behaviour {
public:
    // The page has become the open page.
    virtual void Init() {}
    // Another page opens: the page goes back to its resting state.
    virtual void ResetView() {}
    virtual void Close();
    virtual void Back() {}
    bool IsOpen() const;
};
