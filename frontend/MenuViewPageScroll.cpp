// Dragging and animating the carousel of a scrolling page.
#include "frontend/MenuViewPageScroll.h"

#include <cmath>

#include "cockpit/VirtualTouch.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

// Moves a carousel through a single offset, `position`, measured in pages from the current panel.
// On each step the offset either follows the pointer or eases towards `targetPosition`, and
// `currentPanel` changes while the animation is under way, not when it starts. The page buttons go
// through StartChange, whose `changingPage` flag shuts out dragging until the movement has
// settled. Subclasses supply the panel count and the drawing through the virtual methods.
void MenuViewPageScroll::InitView() {
    targetPosition = 0;
    // Starts off centre with target 0, so the panel slides into place on opening.
    position = 0.4f;
    play = true;
    SetupPanel(currentPanel);
    MenuView::InitView();
}

void MenuViewPageScroll::SetupPanel(int panel) { currentPanel = panel; }

void MenuViewPageScroll::StartChange(float target) {
    targetPosition = target;
    play = true;
    changingPage = true;
    dragging = false;
    OnBeforeChangePage();
}

void MenuViewPageScroll::nextPage() {
    engine::Log::Info("NextPage");
    // With the default panel count of 0 the limit is -1, so nothing moves until a subclass
    // overrides numOfPanel.
    if (currentPanel < numOfPanel() - 1) StartChange(1);
}

void MenuViewPageScroll::prevPage() {
    engine::Log::Info("PrevPanel");
    if (currentPanel > 0) StartChange(-1);
}

std::optional<engine::Vec2> MenuViewPageScroll::Pointer() {
    VirtualTouch::List touches = VirtualTouch::getVirtualTouches();
    if (touches && !touches->empty()) return touches->front().position;
    // A desktop player drags with the mouse.
    if (Master::InputKeyboard() && engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return std::nullopt;
}

void MenuViewPageScroll::Update() { ScrollStep(); }

void MenuViewPageScroll::ScrollStep() {
    const std::optional<engine::Vec2> touch = Pointer();
    // The pointer was released before a threshold was reached, so the panel eases back to the
    // centre from the next frame on.
    if (dragging && !touch && !changingPage) {
        dragging = false;
        targetPosition = 0;
        play = true;
        return;
    }
    // A running animation can be caught only within 0.3 of the centre. A finger still held after
    // crossing 0.35 therefore cannot grab the panel again at once.
    if (!changingPage && (!play || dragging || std::abs(position) < 0.3f) && touch) {
        if (!dragging) {
            dragging = true;
            startDrag = *touch;
            startPosition = position;
            play = false;
        }
        const int halfWidth = std::max(1, engine::Screen::width / 2);
        // Half the screen width counts as one page: on a 1920 pixel screen, dragging 480 pixels
        // left adds 480 / 960 = 0.5. The lower bound of 1 prevents a division by zero.
        position = startPosition + (startDrag.x - touch->x) / static_cast<float>(halfWidth);
        UpdateGraphicsPosition();
        if (position < -0.35f && currentPanel > 0) {
            dragging = false;
            targetPosition = -1;
            play = true;
            OnBeforeChangePage();
        } else if (position > 0.35f && currentPanel < numOfPanel() - 1) {
            dragging = false;
            targetPosition = 1;
            play = true;
            OnBeforeChangePage();
        }
    }
    if (play && (!dragging || changingPage)) {
        // At 60 frames a second this covers about a tenth of the remaining way per frame. The
        // clamp keeps a long frame from overshooting, and unscaled time keeps the page moving
        // while the game's time scale is 0.
        const float t = std::clamp(engine::Time::unscaledDeltaTime() * 6, 0.0f, 1.0f);
        float a = position + (targetPosition - position) * t;
        if (a > 0.75f && currentPanel < numOfPanel() - 1) {
            SetupPanel(currentPanel + 1);
            targetPosition = 0;
            // The neighbour lies one page further on, so 0.75 from the old panel is -0.25 from the
            // new one and the picture does not jump.
            a = -0.25f;
        } else if (a < -0.75f && currentPanel > 0) {
            SetupPanel(currentPanel - 1);
            targetPosition = 0;
            a = 0.25f;
        }
        // Easing by a fraction only creeps towards the target. Snapping ends it, and clearing
        // `changingPage` lets the pointer drag again.
        if (std::abs(a - targetPosition) < 0.001f) {
            a = targetPosition;
            play = false;
            changingPage = false;
        }
        position = a;
        UpdateGraphicsPosition();
    }
}
