// The simulator page "Sim": a vehicle, a scenario and an exercise of the vehicle's family chosen
// in sliding lists, then the exercise started; or a landing competition with a random vehicle
// and scenario.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

class AircraftItem;
class PlayBox;
class ScenarioItem;

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

class MenuViewSim : public MenuView {
public:
    // A vehicle family: its two vehicles, the preference with its last exercise, the default.
    struct Family {
        const char* vehicles[2];
        const char* preference;
        const char* defaultExercise;
    };
    static const std::array<Family, 4> kFamilies;
    // The family (1..4) of a vehicle id; 0 for none.
    static int FamilyOf(const std::string& vehicle);

    engine::Ref<engine::SceneObject> ScrollView1, ScrollView2;  // vehicles, scenarios
    engine::Ref<engine::SceneObject> MissionGroup1, MissionGroup2, MissionGroup3, MissionGroup4;
    engine::Ref<engine::Label> LblStart;
    engine::Ref<engine::Button> BtnStart;
    std::shared_ptr<::ScenarioItem> scenario;
    std::shared_ptr<::AircraftItem> aircraft;
    std::string mission;

    MenuViewSim();
    void InitView() override;

    // Centres the first active list entry below target whose id is ID and selects it, as a
    // click on it would; nothing when none has it.
    static void SelectInScrollView(engine::SceneObject* target, const std::string& ID);
    void SelectionChangedAircraft(const std::string& ID);
    void SelectionChangedScenario(const std::string& ID);
    void SelectionChangedMission(const std::string& ID);
    // The chosen exercise with the chosen vehicle and scenario; disabled without either.
    void StartMission();
    // A landing competition with a random vehicle, scenario, level and weather.
    void StartLanding();
    void Meteo();
    void Back() override;

    // The family list shown (1..4), 0 before a vehicle of a family was chosen.
    int ShownFamily() const;
    // The play item started last: a copy of the table's record, so the table keeps its own
    // values and a restart repeats this choice.
    static std::shared_ptr<PlayBox> StartCopy(const std::string& id);

    // "Sim": the three lists, the four exercise lists and the buttons.
    static void Build(engine::SceneObject& ui);

private:
    engine::SceneObject* Group(int family) const;
    void RefreshStart();
};
