// A runtime with one UI root laid out on a 1280 x 720 screen, and helpers to build pages.
#pragma once

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        rootObject = &rt.CreateObject("UI Root");
        root = &rootObject->AddComponent<engine::UiRoot>();
        ui().readInput = false;
        Layout();
    }
    void TearDown() override { engine::Input::Reset(); }

    engine::UiSystem& ui() { return rt.System<engine::UiSystem>(); }
    void Layout(int w = 1280, int h = 720) { ui().Layout(w, h); }

    // A widget of type T on a new child of parent (the root by default), centred, of the size.
    template <class T = engine::Widget>
    T& Add(const std::string& name, engine::Vec2 size, engine::Vec2 position = engine::Vec2(0),
           engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = (parent ? *parent : *rootObject).CreateChild(name);
        T& w = o.AddComponent<T>();
        w.size = size;
        w.position = position;
        return w;
    }
    // The pixel point of a UI-unit point from the virtual screen's centre (1280 x 720: 0.9375 px/unit).
    static engine::Vec2 Px(engine::Vec2 units) { return engine::Vec2(640, 360) + units * (720.0f / 768.0f); }

    engine::Runtime rt;
    engine::SceneObject* rootObject = nullptr;
    engine::UiRoot* root = nullptr;
};
