// A box that slides in from the bottom of the screen with a message, can open to show details
// or a secure link, and slides out again 6 s later unless opened.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

class MenuInfoBox : public engine::Behaviour {
public:
    static constexpr float HIDE = -200, MESSAGE = -75, ALL = 0;  // the box's heights
    static constexpr float kShowFor = 6;                           // s of game time

    static engine::Ref<MenuInfoBox> instance;

    engine::Ref<engine::SceneObject> DetailButton;
    engine::Ref<engine::Label> message, detailMessage;
    std::string targetUrl;
    bool moving = false;
    float currentTarget = HIDE;
    double hideAt = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShowMessage(const std::string& messageString, const std::string& detailString);
    static void showMessageIfInstanceAvailable(const std::string& messageString, const std::string& detailString);
    void Show();
    void Hide();
    void Detail();
    void DetailButtonClicked();
    // A detail that is one secure address opens as a link; anything else is text.
    static bool IsLink(const std::string& detail);
    // The last link handed to the desktop (tests read it).
    std::string opened;

private:
    engine::Widget* Box() const;
};
