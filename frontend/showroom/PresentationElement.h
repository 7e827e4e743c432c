// One vehicle of the showroom: its hangar model, orbit radii, camera moves, features and menu
// buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

class AircraftPresentationSet;
class AircraftPresentationTarget;

namespace engine {
class Button;
class SceneObject;
class Sprite;
}  // namespace engine

struct PresentationElement {
    std::string name;
    std::string icon_on, icon_off;  // sprites of its menu button, chosen and not
    engine::Ref<engine::SceneObject> AircraftRoot;
    std::string HangarModel;  // "Menu/Hangar/{0}"
    float rotateMinDistance = 15;   // orbit radius at elevation 0, m
    float rotateMinDistanceY = 15;  // and at 90 degrees
    std::vector<engine::Ref<AircraftPresentationSet>> sets;
    std::vector<engine::Ref<AircraftPresentationTarget>> targets;
    engine::Ref<engine::Sprite> aircraftButton;
    std::vector<engine::Ref<engine::SceneObject>> targetButtons;

    // Shows the chosen or the plain sprite on its button.
    void SetSelected(bool on);
    bool selected() const;
};
