// The route page's airport card: slides in with the tapped airport's name, place and position,
// its role in the route, and the buttons that add it to or take it off the route.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class SceneObject;
class UiTexture;
}  // namespace engine
class MapPin;
class MenuViewWorld;
class SingleControlManager_Hider;

class AirportPopUp : public engine::Behaviour {
public:
    engine::Ref<SingleControlManager_Hider> hider;  // the slide control on the same object
    std::string currentAirport;
    std::optional<std::string> nextAirport;
    engine::Ref<engine::Label> title, description, detail;
    std::shared_ptr<MapPin> pin;
    engine::Ref<MenuViewWorld> menuViewWorld;
    engine::Ref<engine::SceneObject> ButtomAdd, ButtomRemove;
    engine::Ref<engine::UiTexture> pointType;
    std::string pointTypeSprite;  // "fp_takeoff", "fp_takeoffland", "fp_land" or empty

    void ShowAirport(const std::shared_ptr<MapPin>& selectedPin);
    void ShowAirport(const std::string& ident);
    void Hide();
    void Hided();
    void Showed() {}
    void Add();
    void Remove();

    // The route sprites' pictures, drawn by tools/maps/make_map_icons.py.
    static constexpr const char* kSpriteFolder = "tworld/menu/";

    void Awake() override;

private:
    bool Sliding() const;
    // The sprite of the airport's role, by the index of its first point in the active plan.
    void ShowRole(const std::string& ident);
};
