// The home page of the menu scene: the hub that opens the other pages, with the player's rank
// badge and title earned by the total of medal stars.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MenuViewHome : public MenuView {
public:
    static constexpr const char* kQuickPlayItem = "0001";

    engine::Ref<engine::Sprite> SprMedal;
    engine::Ref<engine::Label> LblGrado;
    engine::Ref<engine::SceneObject> BtnPlay;  // shown only when the quick-play item exists

    static MenuViewHome& Build(engine::SceneObject& ui);

    void InitView() override;
    // Escape (a device's back button) leaves through the exit page.
    void Back() override;

    void VehiclesAircrafts();
    void VehiclesHelicopters();
    void VehiclesShips();
    void VehiclesLindorma();
    void Play();
    void Settings();
    void More();
    void Contents();
    void AirShow();
    void Aircraft();
    void VehicleChoice();
    void Vehicles();
    void Scenarios();
    void Sim();
    void VR();
    void Home();
    void Exit();

private:
    static void Open(const std::string& page);
    // Buttons whose page this scene does not hold are hidden rather than left dead.
    void HideButtonsWithoutPage();
};
