// The free flight's maps.
#include "app/FlightMap.h"

#include "app/FreeFlight.h"
#include "core/StateManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "frontend/MenuViewInGame.h"
#include "maps/MapInGame.h"
#include "maps/MapRig.h"
#include "world/TW_NavigationManager.h"

namespace app {

namespace {

// The map key of a flight without level pages.
class FlightMapKey : public engine::Behaviour {
public:
    engine::Ref<MapInGame> map;
    // Flips the map object's own active flag. The pins are loaded on opening only, after the
    // object is active, so each opening calls LoadMapPins again.
    void Toggle() {
        MapInGame* m = map.get();
        if (!m) return;
        const bool open = !m->sceneObject().activeSelf();
        m->sceneObject().SetActive(open);
        if (open) m->LoadMapPins();
    }
    void Update() override {
        if (engine::Input::GetKeyDown(MenuViewInGame::kMapKey)) Toggle();
    }
};

}  // namespace

void AddFlightMap(FreeFlight& flight, bool open) {
    engine::Runtime& rt = flight.runtime();
    MapRig::RegisterTemplates();
    // An existing manager is kept rather than joined by a second one.
    if (!TW_NavigationManager::instance) TW_NavigationManager::CreateInScene(rt.scene());
    // No mission here: the player's pick is the target.
    if (StateManager* telemetry = rt.FindObjectOfType<StateManager>()) telemetry->missionTargetSelected = false;
    MapInGame& map = MapRig::BuildInGame(rt.scene());
    MapRig::BuildHud(rt.scene());
    // The key handler sits on an object of its own, apart from the map object that it switches
    // off.
    auto& key = rt.CreateObject("MapKey").AddComponent<FlightMapKey>();
    key.map.Reset(&map);
    // Toggle inverts the current state, so this opens the map only if it was built inactive.
    if (open) key.Toggle();
}

}  // namespace app
