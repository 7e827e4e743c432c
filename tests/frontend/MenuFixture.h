// The real boot and menu scenes in a runtime the test drives frame by frame, with a player's
// mouse and keys fed through the input facade; level scenes open with the level fixture.
#pragma once

#include <string>

#include "engine/DeviceInfo.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuViewIntro.h"
#include "tests/core/LevelFixture.h"

class MenuFixture : public LevelFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::DeviceInfo::UseFake(engine::DeviceFacts{});  // a desktop
        engine::Input::Reset();
        LevelFixture::SetUp();
        // The shipped texts, sprites and scenario maps.
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
        if (auto table = engine::Resources::LoadText("localization/strings")) engine::Localization::Load(*table);
        RegisterVehicle("BRAMEL", 0);
        MenuViewIntro::sentAnalyticsEvents = false;
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Localization::Clear();
        engine::Resources::SetRoot(previousRoot_);
        LevelFixture::TearDown();
        engine::DeviceInfo::UseMachine();
    }

    // Real-time frames of the window (the input facade's edges end with each).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(kFrame);
            engine::Input::EndFrame();
        }
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // The open page once the cross-fade has settled.
    std::string Settled() {
        Wait(0.6f);
        return Page();
    }

    engine::SceneObject* Find(const std::string& name) {
        MenuMaster* pages = MenuMaster::instance.get();
        return pages ? Master::FindGO(pages->sceneObject(), name) : nullptr;
    }
    engine::SceneObject* OnPage(const std::string& name) {
        MenuMaster* pages = MenuMaster::instance.get();
        MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
        return page ? Master::FindGO(page->sceneObject(), name) : nullptr;
    }
    // The window pixel at the centre of a widget of the open page.
    engine::Vec2 CentreOf(const std::string& name) {
        engine::SceneObject* o = OnPage(name);
        EXPECT_NE(o, nullptr) << name;
        auto* w = o ? o->GetComponent<engine::Widget>() : nullptr;
        if (!w) return engine::Vec2(-1);
        const engine::UiRect r = w->screenRect();
        return (r.min + r.max) * 0.5f;
    }
    void Click(const std::string& name) {
        const engine::Vec2 at = CentreOf(name);
        engine::Input::SetMousePosition(at);
        Frames(1);
        engine::Input::SetMouseButton(0, true);
        Frames(1);
        engine::Input::SetMouseButton(0, false);
        Frames(1);
    }
    // A left-button drag from one pixel to another over a few frames.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        engine::Input::SetMousePosition(from);
        engine::Input::SetMouseButton(0, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::SetMousePosition(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::Input::SetMouseButton(0, false);
        Frames(1);
    }
    void Key(const char* key) {
        engine::Input::SetKey(key, true);
        Frames(1);
        engine::Input::SetKey(key, false);
        Frames(1);
    }
    std::string Selected() {
        engine::SceneObject* s = rt.System<engine::UiSystem>().selected();
        return s ? s->name() : "";
    }
    std::string previousRoot_;
    bool Shown(const std::string& name) {
        engine::SceneObject* o = OnPage(name);
        return o && o->activeInHierarchy();
    }
};
