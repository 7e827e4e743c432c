// The menu's world-map page: shows the chosen play item's airport, lets the player pick the
// departure airport of a free flight, or builds the player's route of airports on the map.
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class AirportPopUp;
class MapManager;
class MapPin;
class TW_Airport;
class TW_WaypointRender;

class MenuViewWorld : public MenuView {
public:
    enum class MapMode { View = 0, Single = 1, Route = 2 };

    engine::Ref<engine::SceneObject> Map1;  // the world quad the route's icons are laid on
    engine::Ref<MapManager> mapManager;
    engine::Ref<TW_WaypointRender> waypointMap;
    engine::Ref<AirportPopUp> airportPopup;
    engine::Ref<engine::SceneObject> confirmButton, resetButton;
    engine::Ref<engine::Label> LblTotalDistance;
    MapMode mapMode = MapMode::View;
    std::shared_ptr<TW_Airport> defaultAirport;
    std::shared_ptr<MapPin> pinSelector;
    engine::Ref<engine::SceneObject> MapRoot;  // the world map's rig, shown while the page is
    // The planner was opened without a play item (the air-show page's route button): confirming
    // goes back there, whose tiles start the flight.
    bool openedForPlan = false;
    // Route icons laid beyond this many points are left out.
    static constexpr int kMaxIcons = 4999;

    void InitView() override;
    void CloseView() override;
    void LoadDefaultMapPins();
    void BuildRoute();
    void MapSelectionChanged(const std::shared_ptr<MapPin>& pin);
    void AddToRoute(const std::shared_ptr<MapPin>& pin);
    void RemoveFromRoute(const std::shared_ptr<MapPin>& pin);
    void Home();
    void Reset();
    void Confirm();
    void Back() override { Home(); }

    // The page "World" with its map rig, airport card and buttons.
    static MenuViewWorld& Build(engine::SceneObject& ui);
    void Awake() override;

private:
    // The map's behaviours start on the frame after the page first shows them; the route is told
    // again then.
    engine::Routine RefreshSoon();
};
