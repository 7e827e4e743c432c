// A scenario's mission page ("Scenario1" to "Scenario3"): its play items as tiles in rows, one
// row per mission with its free flights, and the selected item's vehicle, text, record, medals
// and start button, or the notice that the mission before it must be played first.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine
class UILabelWriter;

class MenuViewScenario : public MenuView {
public:
    std::string PlayBoxScenarioName;
    engine::Ref<UILabelWriter> LblTitle, LblDescription, LblScore;
    engine::Ref<engine::SceneObject> Starsbase;
    engine::Ref<engine::Sprite> Star1, Star2, Star3;
    engine::Ref<engine::SceneObject> BtnStart, ToUnlock;

    static MenuViewScenario& Build(engine::SceneObject& ui, const char* name, const char* scenario);
    // The three mission pages.
    static void BuildAll(engine::SceneObject& ui);

    void Awake() override;
    void InitView() override;
    void PlayboxSelectionChanged();
    void Play();
    void PlayLindorma1();
    void PlayLindorma2();
    void Meteo();
    // The world map of the chosen play item: its airport, or the pick of a free flight's.
    void Map();
    void Back() override;

private:
    void StartState();
    void PlayItem(const char* id);
};
