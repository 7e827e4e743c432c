// A stretch of sea for the floating vehicles: the sea object, a level to end and to hold the
// steps, the scene weather's wave trains set per test, and the ships from their templates.
#pragma once

#include <string>

#include "FlightFixture.h"
#include "core/Level.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/AircraftShip.h"
#include "vehicles/SeaSurface.h"

// The sea states of the scene weather: wave heights and phase rates of its two trains.
inline SeaWaves CalmSea() { return {22, 0.8f, 0.1f, 18, 0.7f, 0.09f}; }
inline SeaWaves HeavySea() { return {7, 2.0f, 1.0f, 8, 3.0f, 0.9f}; }
inline SeaWaves StillSea() { return {0, 0, 0, 0, 0, 0}; }

struct SeaWorld : FlightWorld {
    Level* level = nullptr;
    engine::SceneObject* ocean = nullptr;
    std::string savedRoot = engine::Resources::Root();

    explicit SeaWorld(const SeaWaves& sea = CalmSea()) {
        engine::Resources::SetRoot(ONDAVAR_DATA_DIR);  // the ships' models and sounds
        if (engine::Localization::Get(AircraftShip::kDamagedKey) == AircraftShip::kDamagedKey)
            engine::Localization::Load("key\tenglish\nShip_damaged\tThe ship is damaged\n");
        Sea(sea);
        ocean = &rt.CreateObject("Ocean");
        engine::SceneObject& o = rt.CreateObject("Level");
        o.SetActive(false);
        level = &o.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
    }
    ~SeaWorld() {
        SeaSurface::SetSource({});
        Level::ActiveLevel.Reset();
        engine::Resources::SetRoot(savedRoot);
    }
    static void Sea(const SeaWaves& sea) {
        SeaSurface::SetSource([sea] { return sea; });
    }

    template <class T = AircraftShip>
    T& Launch(const std::string& id, const engine::Vec3& at = engine::Vec3(0), float heading = 0) {
        Aircraft& a = Spawn(id, at, heading, 0);
        level->ActiveAircraft = &a;
        T* ship = dynamic_cast<T*>(&a);
        EXPECT_NE(ship, nullptr) << id;
        return *ship;
    }
    static engine::Rigidbody& Body(AircraftShip& s) { return *s.sceneObject().GetComponent<engine::Rigidbody>(); }
    static float Height(AircraftShip& s) { return s.transform().position().y; }
    bool Ended() const { return Master::GameState() == eGameState::GAMEOVER; }
};
