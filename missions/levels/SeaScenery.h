// The pieces the missions set out at sea around their carrier: a ship lying stopped with a
// helicopter spot aft, a person in the water waiting for the boat, and a small launch carrying
// an identification marker. Each is placed by its coordinates over the loaded world.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

class TargetTag;

class SeaScenery {
public:
    SeaScenery() = delete;

    struct Place {
        double latitude, longitude;  // degrees
        float heading;               // degrees
    };

    // A ship lying stopped: the destroyer's hull for an obstacle, a deck aft a helicopter can
    // land on, and the child "Spot" in the middle of that deck.
    static engine::SceneObject& StoppedShip(const std::string& name, const Place& at);
    static constexpr float kShipDeckHeight = 6.75f;  // m above the sea
    // A person afloat in a life jacket, the figure a child "Figure" (hidden once picked up).
    static engine::SceneObject& PersonInWater(const std::string& name, const Place& at);
    // A small launch with a masthead lamp and an identification marker showing `id` once filmed.
    static engine::SceneObject& Launch(const std::string& name, const Place& at, const std::string& id);

    // The object's target tag under `name`; tags register by name when enabled, so it is named
    // first and enabled after.
    static TargetTag& Tag(engine::SceneObject& o, const std::string& name);
};
