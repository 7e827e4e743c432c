// The free strip's drag, inertia and limits.
#include "frontend/SlideView.h"

#include <algorithm>
#include <cmath>

#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using engine::Input;
using engine::Screen;
using engine::Vec2;

namespace {
// Moves a strip freely, without snapping to pages. Input and Follow turn the pointer's movement
// into deltaX, a fraction of the screen width; Update applies it to the own object and, scaled by
// virtualWidth, to the camera panel, then shrinks it and pulls both back within the limits. Awake
// must run first, because Update divides by the virtualWidth it sets.
Vec2 Fraction(Vec2 p) {
    return Vec2(p.x / static_cast<float>(std::max(1, Screen::width)),
                p.y / (static_cast<float>(std::max(1, Screen::height)) * 0.5f));
}
}  // namespace

void SlideView::Awake() {
    if (engine::SceneObject* cam = PanelCamera.get()) PanelnitPos = engine::Vec3(SlideStrip::XOf(*cam), 0, 0);
    const float h = static_cast<float>(Screen::height);
    rectBoundingBox = {0, 0.1f * h, static_cast<float>(Screen::width), 0.8f * h};
    virtualWidth = SlideStrip::VirtualScreenWidth();
}

void SlideView::OnEnable() { ClearDrag(); }

// deltaX is left as it is: what remains of it is the glide that Update carries on after the
// release.
void SlideView::ClearDrag() {
    fingerId = -1;
    Slided = false;
    dragging = false;
}

void SlideView::Follow(Vec2 p, float threshold) {
    const Vec2 now = Fraction(p);
    deltaX = now.x - firstX.x;  // the movement since the last frame
    firstX = now;
    // The threshold only decides Slided; smaller movements still move the strip.
    if (std::abs(deltaX) > threshold) Slided = true;
}

bool SlideView::Input() {
    if (!Master::InputKeyboard()) {
        for (const engine::Touch& t : Input::touches()) {
            if (t.phase == engine::TouchPhase::Began) {
                if (!rectBoundingBox.Contains(t.position)) return false;
                if (!dragging) {
                    fingerId = t.fingerId;
                    firstX = Fraction(t.position);
                    dragging = true;
                }
            } else if (t.phase == engine::TouchPhase::Moved && t.fingerId == fingerId) {
                Follow(t.position, 0.05f);
            } else if (t.phase == engine::TouchPhase::Ended && t.fingerId == fingerId) {
                ClearDrag();
            }
        }
        return true;
    }
    if (dragging) {
        // The release frame moves nothing; the glide begins on the next one.
        if (!Input::GetMouseButton(0)) {
            ClearDrag();
            return false;
        }
        Follow(Input::mousePosition(), 0.01f);
    } else if (Input::GetMouseButtonDown(0) && rectBoundingBox.Contains(Input::mousePosition())) {
        firstX = Fraction(Input::mousePosition());
        dragging = true;
    }
    return true;
}

void SlideView::Update() {
    if (!Input()) return;
    const float dt = engine::Time::unscaledDeltaTime();
    engine::SceneObject& own = sceneObject();
    engine::SceneObject* cam = PanelCamera.get();
    // The own object counts in screen widths: a deltaX of 0.1 moves it by 0.1 and, at a
    // virtualWidth of 1000, the panel by 100.
    SlideStrip::SetXOf(own, SlideStrip::XOf(own) + deltaX);
    if (cam) SlideStrip::SetXOf(*cam, SlideStrip::XOf(*cam) + deltaX * virtualWidth);
    // At 0.05 seconds a frame, 20% is lost: 0.1 becomes 0.08. Shrinking alone would only approach
    // zero, so tiny values are cut to 0.
    deltaX = std::abs(deltaX) < 0.0001f ? 0 : deltaX + (0 - deltaX) * std::clamp(dt * 4, 0.0f, 1.0f);
    const float ease = std::clamp(dt * 10, 0.0f, 1.0f);
    // Read once after the move, so both objects are corrected by the same test even though easing
    // changes the own position.
    const float x = SlideStrip::XOf(own);
    auto toward = [ease](engine::SceneObject& o, float target) {
        const float v = SlideStrip::XOf(o);
        SlideStrip::SetXOf(o, v + (target - v) * ease);
    };
    if (x > 0) {
        toward(own, 0);
        if (cam) toward(*cam, 0);
    } else if (RightLimit > x * virtualWidth) {
        // The limit is in UI units and must be converted for the own object: -2048 at a width of
        // 1024 is -2. At x = -2.5 the panel equivalent is -2560, past the limit, so both ease
        // back.
        toward(own, RightLimit / virtualWidth);
        if (cam) toward(*cam, RightLimit);
    }
    lastTime = engine::Time::realtimeSinceStartup();
}
