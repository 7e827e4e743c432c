// The vehicle strip's pages, wrapping and the list that follows it.
#include "frontend/SlideAircraft.h"

#include <algorithm>

#include "core/Master.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

// Keeps the strip, the page camera and the vehicle list in step with the vehicle held by Master.
// The page is an index into aircrafts: OnEnable jumps to it, ReloadLoadAircraft lets Place ease
// there, and OnPageChanged writes it back to Master and the preferences. Awake has to store the
// camera's start first, because the camera positions in OnEnable and Place are counted from it.
void SlideAircraft::Awake() {
    if (engine::SceneObject* cam = PanelCamera.get()) PanelCameraInitPos = cam->transform().localPosition();
    const float h = static_cast<float>(engine::Screen::height);
    rectBoundingBox = {0, 0.45f * h, static_cast<float>(engine::Screen::width), 0.5f * h};
    for (engine::Button* b : {Next.get(), Prev.get()})
        if (b) b->sceneObject().SetActive(Master::InputKeyboard());
}

int SlideAircraft::PageOfAircraft() const {
    for (size_t i = 0; i < aircrafts.size(); ++i)
        if (aircrafts[i] == Master::Aircraft()) return static_cast<int>(i);
    // On -1 the callers keep the page and positions they had.
    return -1;
}

// A list with a widget is moved by the widget's position, any other by its transform.
void SlideAircraft::SetListY(float y) {
    engine::SceneObject* list = VerticalList.get();
    if (!list) return;
    if (auto* w = list->GetComponent<engine::Widget>()) {
        w->position = engine::Vec2(0, y);
        return;
    }
    list->transform().SetLocalPosition(engine::Vec3(0, y, 0));
}

void SlideAircraft::OnEnable() {
    ClearDrag();
    const int p = PageOfAircraft();
    if (p < 0) return;
    page = p;
    deltaX = 0;
    // Straight on the page, without the slide in.
    SetXOf(sceneObject(), -static_cast<float>(page));
    if (engine::SceneObject* cam = PanelCamera.get()) SetXOf(*cam, PanelCameraInitPos.x - Offset * static_cast<float>(page));
    // The same resting height that Place works out for this page, so the list does not move on the
    // next frame.
    SetListY(kRowHeight * pagesize * static_cast<float>(page));
    if (engine::SceneObject* b = BtnAircraft.get()) b->SetActive(true);
}

void SlideAircraft::ReloadLoadAircraft() {
    ClearDrag();
    const int p = PageOfAircraft();
    if (p < 0) return;
    page = p;
    deltaX = 0;
    OnPageChanged();
}

void SlideAircraft::OnPageChanged() {
    // A page outside the list leaves Master's vehicle alone, and the preference then stores that
    // one.
    if (page >= 0 && page < static_cast<int>(aircrafts.size())) Master::SetAircraft(aircrafts[static_cast<size_t>(page)]);
    engine::Prefs::SetString("Aircraft", Master::Aircraft());
    if (engine::SceneObject* b = BtnAircraft.get()) b->SetActive(true);
}

void SlideAircraft::Update() {
    if (aircrafts.size() <= 1) return;
    // Set before the base update, as Shift needs the count for the length of a full round.
    pages = static_cast<int>(aircrafts.size());
    SlideStrip::Update();
}

// Moves strip and camera by a whole round, so wrapping does not slide back through the pages. With
// 6 pages, a strip at -6 page sizes lands on 0, where page 0 rests, and the camera moves 6 * 30 =
// 180.
void SlideAircraft::Shift(int step) {
    const float n = static_cast<float>(pages) * static_cast<float>(step);
    if (engine::SceneObject* cam = PanelCamera.get()) SetXOf(*cam, XOf(*cam) + Offset * n);
    SetXOf(sceneObject(), XOf(sceneObject()) + pagesize * n);
}

void SlideAircraft::Place(float dt, float realDt) {
    const float own = -pagesize * static_cast<float>(page);
    const float rest = PanelCameraInitPos.x - Offset * static_cast<float>(page);
    engine::SceneObject* cam = PanelCamera.get();
    if (deltaX != 0) {
        SetXOf(sceneObject(), own + deltaX);
        if (cam) SetXOf(*cam, rest + Offset * deltaX);
        // With a page size of 1, page 2 dragged by -0.5 gives 125, halfway between the rows at 100
        // and 150.
        SetListY(-kRowHeight * (deltaX - pagesize * static_cast<float>(page)));
        return;
    }
    // Limited to 1, so a long frame lands on the page instead of passing it: 0.2 s would otherwise
    // give 2.
    const float k = std::clamp(realDt * 10, 0.0f, 1.0f);
    const float x = XOf(sceneObject());
    const float eased = x + (own - x) * k;
    SetXOf(sceneObject(), eased);
    if (cam) SetXOf(*cam, XOf(*cam) + (rest - XOf(*cam)) * std::clamp(dt * 10, 0.0f, 1.0f));
    // The list follows the strip a step ahead of it.
    SetListY(-kRowHeight * (eased + (own - eased) * k));
}
