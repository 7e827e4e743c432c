// The menu strip's creation, page memory and placement.
#include "frontend/SlideMenu.h"

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"

void SlideMenu::Awake() {
    if (engine::SceneObject* cam = PanelCamera.get()) PanelnitPos = engine::Vec3(XOf(*cam), 0, 0);
    rectBoundingBox = {0, 0, static_cast<float>(engine::Screen::width), 0.45f * static_cast<float>(engine::Screen::height)};
    virtualWidth = sfasatura * VirtualScreenWidth();
}

void SlideMenu::OnEnable() {
    ClearDrag();
    deltaX = 0;
    page = Master::HomeMenuSlide();
    // One page further, so the strip slides in.
    if (engine::SceneObject* cam = PanelCamera.get())
        SetXOf(*cam, PanelnitPos.x - virtualWidth * static_cast<float>(page) - virtualWidth);
    OnPageChanged();
}

void SlideMenu::ReloadLoadScenario() {
    ClearDrag();
    deltaX = 0;
    page = Master::HomeMenuSlide();
    OnPageChanged();
}

void SlideMenu::OnPageChanged() { Master::SetHomeMenuSlide(page); }

void SlideMenu::Place(float dt, float) {
    engine::SceneObject* cam = PanelCamera.get();
    if (!cam) return;
    const float w = virtualWidth;
    const float rest = PanelnitPos.x - w * static_cast<float>(page);
    if (deltaX != 0) {
        // Beyond either end the strip follows the finger at a quarter of its movement.
        const bool beyond = (page == 0 && deltaX > 0) || (page == pages - 1 && deltaX < 0);
        SetXOf(*cam, rest + w * (beyond ? deltaX * 0.25f : deltaX));
    } else {
        const float x = XOf(*cam);
        SetXOf(*cam, x + (rest - x) * std::clamp(dt * 10, 0.0f, 1.0f));
    }
}
