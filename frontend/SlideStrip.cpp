// Dragging and turning a paged strip.
#include "frontend/SlideStrip.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

using engine::Input;
using engine::Screen;
using engine::Vec2;

// Turns touch or mouse drags into page changes, leaving placement to the derived classes. Update
// calls Input first: a press inside rectBoundingBox stores the start point in firstX, movement
// sets deltaX, and letting go runs Release, which picks the page. Place then positions the objects
// from page and deltaX. When Input returns false, both Place and the lastTime update are skipped
// for that frame.
float SlideStrip::XOf(const engine::SceneObject& o) {
    if (auto* w = o.GetComponent<engine::Widget>()) return w->position.x;
    return o.transform().localPosition().x;
}

void SlideStrip::SetXOf(engine::SceneObject& o, float x) {
    if (auto* w = o.GetComponent<engine::Widget>()) {
        w->position.x = x;
        return;
    }
    engine::Vec3 p = o.transform().localPosition();
    p.x = x;
    o.transform().SetLocalPosition(p);
}

float SlideStrip::VirtualScreenWidth() {
    // A 1920 by 1080 screen gives 768 * 1920 / 1080, about 1365 units. The lower bound of 1
    // prevents a division by zero.
    return 768.0f * static_cast<float>(Screen::width) / static_cast<float>(std::max(1, Screen::height));
}

void SlideStrip::ClearDrag() {
    fingerId = -1;
    Slided = false;
    dragging = false;
}

void SlideStrip::SetDraggingOff() { ClearDrag(); }

void SlideStrip::SetPage(float OffsetX, float) {
    const float x = sceneObject().transform().position().x + OffsetX;
    // The sign is dropped because the strip moves towards negative x as pages rise: with pagesize
    // 1, x = -2.3 is page 2.
    const int p = static_cast<int>(std::floor(std::abs(x) / pagesize));
    if (p != page) {
        page = p;
        OnPageChanged();
    }
}

void SlideStrip::Shift(int step) {
    if (engine::SceneObject* cam = PanelCamera.get())
        SetXOf(*cam, XOf(*cam) + static_cast<float>(step) * virtualWidth * static_cast<float>(pages));
}

void SlideStrip::NextPage() {
    if (page >= pages - 1) {
        // Keeps the turn moving forward. With 3 pages 1000 wide and a rest position of 0, page 2
        // rests at -2000; the shift puts the panel at 1000, one page away from page 0.
        Shift(1);
        page = 0;
    } else {
        ++page;
    }
    OnPageChanged();
}

void SlideStrip::PrevPage() {
    if (page <= 0) {
        Shift(-1);
        page = pages - 1;
    } else {
        --page;
    }
    OnPageChanged();
}

void SlideStrip::BoxKeyUp() {
    if (!Master::InputKeyboard()) return;
    auto& ui = sceneObject().scene().runtime().System<engine::UiSystem>();
    // Next wins when both are usable.
    for (engine::Button* b : {Prev.get(), Next.get()})
        if (b && b->usable()) ui.Select(&b->sceneObject());
}

void SlideStrip::BackKeyUp(const std::string& key) {
    if (key == "down") BoxKeyUp();
}

float SlideStrip::DeltaFor(Vec2 p) const {
    const float w = static_cast<float>(std::max(1, Screen::width));
    const float halfH = static_cast<float>(std::max(1, Screen::height)) * 0.5f;
    // Vertical movement is measured against half the height, so on a 1000 by 800 screen 100 pixels
    // sideways give 0.1 but 100 pixels down give 0.25.
    const float dx = p.x / w - firstX.x, dy = p.y / halfH - firstX.y;
    // A swipe down counts as a swipe to the right.
    return std::abs(dx) > std::abs(dy) ? dx : firstX.y - p.y / halfH;
}

void SlideStrip::Begin(Vec2 p) {
    firstX = Vec2(p.x / static_cast<float>(std::max(1, Screen::width)),
                  p.y / (static_cast<float>(std::max(1, Screen::height)) * 0.5f));
    dragging = true;
}

void SlideStrip::Release() {
    const int before = page;
    // Dragging right goes back a page. From page 0, a deltaX of 0.25 gives -1, which then wraps to
    // the last page or is clamped to 0.
    if (deltaX > 0.2f) page = before - 1;
    else if (deltaX < -0.2f) page = before + 1;
    if (page < 0 || page > pages - 1) {
        const int step = page < 0 ? -1 : 1;
        if (WrapsOnRelease()) {
            Shift(step);
            page = step < 0 ? pages - 1 : 0;
        } else {
            page = std::clamp(page, 0, pages - 1);
        }
    }
    OnPageChanged();
    // Place treats a nonzero deltaX as a drag in progress; zero lets it ease to the chosen page.
    deltaX = 0;
}

bool SlideStrip::Input() {
    if (!Master::InputKeyboard()) {
        for (const engine::Touch& t : Input::touches()) {
            switch (t.phase) {
                case engine::TouchPhase::Began:
                    if (!rectBoundingBox.Contains(t.position)) return false;
                    // A second finger landing during a drag doesn't take it over, as fingerId
                    // keeps the first one.
                    if (!dragging) {
                        fingerId = t.fingerId;
                        Begin(t.position);
                    }
                    break;
                case engine::TouchPhase::Moved:
                    if (t.fingerId != fingerId) break;
                    deltaX = DeltaFor(t.position);
                    // Movement within the threshold is zeroed, so a slightly shaky tap doesn't
                    // displace the strip.
                    if (std::abs(deltaX) > SlideThreshold()) Slided = true;
                    else deltaX = 0;
                    break;
                case engine::TouchPhase::Ended:
                    if (t.fingerId != fingerId) break;
                    Release();
                    ClearDrag();
                    break;
                default: break;
            }
        }
        return true;
    }
    if (dragging) {
        // The page is decided by the deltaX of the previous frame, since the pointer isn't read
        // again on release.
        if (!Input::GetMouseButton(0)) {
            Release();
            ClearDrag();
            return false;
        }
        deltaX = DeltaFor(Input::mousePosition());
        if (std::abs(deltaX) > 0.01f) Slided = true;
    } else if (Input::GetMouseButtonDown(0) && rectBoundingBox.Contains(Input::mousePosition())) {
        Begin(Input::mousePosition());
    }
    return true;
}

void SlideStrip::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // lastTime starts at 0, so the first value spans the whole time since startup.
    const float realDt = static_cast<float>(now - lastTime);
    if (!Input()) return;
    Place(engine::Time::unscaledDeltaTime(), realDt);
    lastTime = now;
}
