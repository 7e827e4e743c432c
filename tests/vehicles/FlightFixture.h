// A small world for scripted flights: application state, input hub, a flat runway on the terrain
// layer and a jet from its template, stepped frame by frame on the fixed step.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cockpit/InputManager.h"
#include "core/Master.h"
#include "engine/DeviceInfo.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/VehicleTemplates.h"

struct FlightWorld {
    static constexpr float kStep = 0.02f;
    static constexpr int kTerrainLayer = 15;

    engine::Runtime rt;
    InputManager* hub = nullptr;

    explicit FlightWorld(bool keyboard = true) {
        Master::ResetForTests();
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        engine::DeviceFacts facts;
        facts.isMobile = !keyboard;
        facts.systemLanguage = "English";
        engine::DeviceInfo::UseFake(facts);
        engine::Input::Reset();
        VehicleTemplates::Register();
        Master::SetGameState(eGameState::PLAYING);
        hub = &rt.CreateObject("InputManager").AddComponent<InputManager>();
    }
    ~FlightWorld() {
        engine::Input::Reset();
        Master::ResetForTests();
        engine::DeviceInfo::UseMachine();
    }

    // A flat strip on the terrain layer, named like a runway surface, at height 0, starting 300 m
    // behind the origin along the heading.
    engine::SceneObject& Runway(float headingDegrees = 0, float length = 4000, const std::string& name = "street") {
        engine::SceneObject& g = rt.CreateObject(name);
        g.SetLayer(kTerrainLayer);
        g.transform().SetEulerAngles(engine::Vec3(0, headingDegrees, 0));
        const float b = -300, e = length - 300, h = 30;
        g.AddComponent<engine::MeshCollider>().SetMesh(
            {{-h, 0, b}, {h, 0, b}, {-h, 0, e}, {h, 0, e}}, {0, 2, 1, 1, 2, 3});
        return g;
    }

    // A jet from its template at a pose, with a start speed, gear and state, as the level sets them.
    Aircraft& Spawn(const std::string& id, const engine::Vec3& position, float heading, float speed,
                    eGearState gear = eGearState::UP, eAereoState state = eAereoState::INVOLO) {
        engine::SceneObject* go = rt.Instantiate("Aircrafts/" + id + "/Aircraft", position,
                                                 engine::Euler(0, heading, 0));
        EXPECT_NE(go, nullptr);
        Aircraft* a = go->GetComponent<Aircraft>();
        a->SetPosition(position);
        a->Velocita = speed;
        a->Stato = state;
        a->LandingGearState = gear;
        return *a;
    }

    void Throttle(float value) { hub->Potenza = value; }
    // Keyboard stick: +1 vertical is stick forward (nose down), +1 horizontal is right roll.
    void Stick(float horizontal, float vertical) {
        engine::Input::SetAxis("Horizontal", horizontal);
        engine::Input::SetAxis("Vertical", vertical);
    }
    void Frames(int n) { rt.Frames(n, kStep); }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
};

inline float HeadingOf(const Aircraft& a) { return a.transform().eulerAngles().y; }
