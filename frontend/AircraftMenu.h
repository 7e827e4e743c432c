// A page of the vehicle strip: its model is made the first time its vehicle becomes the chosen
// one (a tenth of a second later, under the activity indicator, so the page change shows at
// once), and the page turns slowly about its vertical axis.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class AircraftMenu : public engine::Behaviour {
public:
    static constexpr float kTurnRate = 30;     // degrees per second
    static constexpr float kLoadDelay = 0.1f;  // s

    std::string AircraftID;
    engine::Ref<engine::SceneObject> Container;
    bool loaded = false;

    // "Aircrafts/HAR/AircraftMenu"
    static std::string TemplateName(const std::string& id) { return "Aircrafts/" + id + "/AircraftMenu"; }

    void Awake() override;
    void Update() override;
    void loadAircraft();
};
