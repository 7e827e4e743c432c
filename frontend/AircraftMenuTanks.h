// The external tanks of a menu model: shown exactly while the vehicle's chosen fuel load is more
// than its internal tanks hold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class AircraftItem;

class AircraftMenuTanks : public engine::Behaviour {
public:
    std::string AircraftID;
    std::vector<engine::Ref<engine::SceneObject>> Tanks;
    std::shared_ptr<AircraftItem> aircraftItem;
    bool hasSettingFuelTanks = false;

    // The load in kg for a setting s (0..1): a fifth of the internal fuel at 0, internal and
    // external fuel together at 1.
    static float LoadKg(float internal, float external, float s);

    void Awake() override;
    void Update() override;

private:
    bool NeedsTanks() const;
    void Show();
};
