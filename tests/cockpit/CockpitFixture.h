// A runtime with an in-memory preferences store, a UI root on a 1280 x 720 screen and the input hub.
#pragma once

#include <gtest/gtest.h>

#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/PreferencesStore.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/ScriptedInput.h"

// Prepares process-wide services for a cockpit test and clears them again in TearDown, so
// preferences, held keys and key bindings don't leak into the next test. The in-memory store goes
// in first, before the hub exists. A fixture deriving from this one must call its SetUp first,
// since hub and uiObject are null until then.
class CockpitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        engine::Input::Reset();
        InputKeys::Unload();
        hub = &rt.CreateObject("InputManager").AddComponent<InputManager>();
        uiObject = &rt.CreateObject("UIRoot");
        uiObject->AddComponent<engine::UiRoot>();
    }
    void TearDown() override {
        engine::Input::Reset();
        InputKeys::Unload();
        Master::ResetForTests();
        engine::Prefs::Use(nullptr);
    }
    // Rounds to the nearest whole frame, so 0.46 s gives 23 frames even if the float division
    // lands just under.
    void Seconds(float s, float dt = 0.02f) { rt.Frames(static_cast<int>(s / dt + 0.5f), dt); }

    engine::Runtime rt;
    InputManager* hub = nullptr;
    engine::SceneObject* uiObject = nullptr;
};
