// A page that pages a carousel by dragging: the offset `position` (in pages, 0 = the current
// panel centred) follows the finger, or the mouse under key navigation; past 0.35 of a page
// the carousel animates on to the neighbour panel, otherwise back. Buttons page it too.
#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Widget;
}

class MenuViewPageScroll : public MenuView {
public:
    float position = 0;
    int currentPanel = 0;
    engine::Ref<engine::Widget> lateReference;
    bool play = false;
    float targetPosition = -1;
    bool changingPage = false;
    bool dragging = false;
    engine::Vec2 startDrag{0};
    float startPosition = 0;

    void InitView() override;
    void Update() override;

    virtual void SetupPanel(int panel);
    virtual void UpdateGraphicsPosition() {}
    virtual void OnBeforeChangePage() {}
    virtual int numOfPanel() const { return 0; }

    void nextPage();
    void prevPage();

protected:
    // The step of every frame (subclasses run it first in their own Update).
    void ScrollStep();

private:
    // The first touch, or the held left mouse button under key navigation; pixels from the
    // bottom left.
    static std::optional<engine::Vec2> Pointer();
    void StartChange(float target);
};
