// The vehicle strip's pages, wrapping and flags.
#include "frontend/SlideVehicles.h"

#include "core/Master.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

// Keeps two objects in step: the strip's own object, which moves by pagesize per page, and the
// camera panel, which moves by virtualWidth. The base class picks the page from drags and reports
// it through OnPageChanged, which sets the vehicle, notifies the tab menu, saves the preference
// and restarts the flag tweens. Awake has to come before OnEnable, which places the panel from the
// start position and width recorded there.
void SlideVehicles::Awake() {
    if (engine::SceneObject* cam = PanelCamera.get()) PanelnitPos = engine::Vec3(XOf(*cam), 0, 0);
    const float h = static_cast<float>(engine::Screen::height);
    rectBoundingBox = {0, 0.45f * h, static_cast<float>(engine::Screen::width), 0.5f * h};
    virtualWidth = VirtualScreenWidth();
    for (engine::Button* b : {Next.get(), Prev.get()})
        if (b) b->sceneObject().SetActive(Master::InputKeyboard());
}

// The first match wins; -1 tells the callers to keep the page they have.
int SlideVehicles::PageOfScenario() const {
    const std::string& current = MatchAircraft ? Master::Aircraft() : Master::Scenario();
    for (size_t i = 0; i < Scenarios.size(); ++i)
        if (Scenarios[i] == current) return static_cast<int>(i);
    return -1;
}

void SlideVehicles::OnEnable() {
    ClearDrag();
    flagsInitialized = false;
    if (int p = PageOfScenario(); p >= 0) {
        page = p;
        SetXOf(sceneObject(), -static_cast<float>(page));
        // Starts one page beyond the resting place so Place eases it in: page 2 at width 1000
        // rests at -2000 and starts at -3000.
        if (engine::SceneObject* cam = PanelCamera.get())
            SetXOf(*cam, PanelnitPos.x - virtualWidth * static_cast<float>(page) - virtualWidth);
    }
    OnPageChanged();
}

// Unlike OnEnable, this sets no positions, so Place eases from wherever the strip is.
void SlideVehicles::ReloadLoadScenario() {
    ClearDrag();
    const int p = PageOfScenario();
    if (p < 0) return;
    page = p;
    deltaX = 0;
    OnPageChanged();
}

void SlideVehicles::OnPageChanged() {
    // A page without an id leaves the current vehicle alone, and the preference below is then
    // rewritten with it.
    if (page >= 0 && page < static_cast<int>(Scenarios.size())) Master::SetAircraft(Scenarios[static_cast<size_t>(page)]);
    if (engine::SceneObject* tabs = ScenarioTabMenu.get()) tabs->SendMessage("LoadCurrentTab");
    engine::Prefs::SetString("Aircraft", Master::Aircraft());
    StartFlags();
}

void SlideVehicles::StartFlags() {
    const std::string& s = Master::Scenario();
    const engine::Vec2 in(0, 0), out(20, 0);
    engine::TweenPosition* flags[] = {FlagGreen.get(), FlagWhite.get(), FlagRed.get()};
    // For an id in none of the lists it stays -1 and the tweens keep their previous targets.
    int shown = -1;
    if (s == "HAR" || s == "F35") shown = 0;
    if (s == "AB212" || s == "EH101") shown = 1;
    if (s == "TIRNA" || s == "MORVALENO") shown = 2;
    for (int i = 0; i < 3; ++i) {
        engine::TweenPosition* t = flags[i];
        if (!t) continue;
        engine::Widget* w = t->sceneObject().GetComponent<engine::Widget>();
        // Later runs start from the flag's present position, so interrupting a tween causes no
        // jump.
        t->from = !flagsInitialized || !w ? engine::Vec2(100, 0) : w->position;
        if (shown >= 0) t->to = i == shown ? in : out;
        t->ResetToBeginning();
        t->SetEnabled(true);
        t->PlayForward();
    }
    flagsInitialized = true;
}

void SlideVehicles::Shift(int step) {
    // Both objects must wrap together. With 5 pages of size 1, the own object goes from -4 to 1,
    // then eases to 0.
    SlideStrip::Shift(step);
    SetXOf(sceneObject(), XOf(sceneObject()) + static_cast<float>(step) * pagesize * static_cast<float>(pages));
}

void SlideVehicles::Place(float dt, float realDt) {
    const float own = -pagesize * static_cast<float>(page);
    engine::SceneObject* cam = PanelCamera.get();
    const float rest = PanelnitPos.x - virtualWidth * static_cast<float>(page);
    if (deltaX != 0) {
        SetXOf(sceneObject(), own + deltaX);
        if (cam) SetXOf(*cam, rest + virtualWidth * deltaX);
        return;
    }
    const float x = XOf(sceneObject());
    // Closes a share of the remaining gap each frame: 0.02 seconds covers 20%, and 0.1 or more
    // lands exactly.
    SetXOf(sceneObject(), x + (own - x) * std::clamp(realDt * 10, 0.0f, 1.0f));
    if (cam) SetXOf(*cam, XOf(*cam) + (rest - XOf(*cam)) * std::clamp(dt * 10, 0.0f, 1.0f));
}
