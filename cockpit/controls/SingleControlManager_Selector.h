// A three-way selector worked by dragging up (0), sideways (1) or down (2).
#pragma once

#include "cockpit/SingleControlManager.h"

// Keeps the chosen index, the drag sum and the widgets of a three-way selector. The widget arrays
// share one numbering with the index: 0 up, 1 centre, 2 down.
class SingleControlManager_Selector : public SingleControlManager {
public:
    engine::Vec3 fingerMove{100, 100, 0};
    engine::Vec3 fingerPositionStart{0};
    // The finger's full tutorial move, set from fingerMove by showEvidenceVerb and added to
    // fingerPositionStart.
    engine::Vec3 fingerDirection{0};
    float SelectionRotationUp = -64, SelectionRotationCenter = 0, SelectionRotationBottom = 64;
    engine::Color LabelColor = engine::Colors::green;
    engine::Color TutorialLabelColor{1, 0.5f, 0, 1};
    engine::Ref<engine::Widget> backgroundWidget, panelWidget;
    engine::Ref<engine::Sprite> fingerWidget;
    engine::Ref<engine::Widget> labelWidget[3], greenLedWidget[3], orangeLedWidget[3];
    int tutorialIndex = 0;
    int SelectedIndexAtStart = 1;
    // Movement since the press state last changed, not just the last step.
    engine::Vec2 dragTotal{0};

    void Awake() override;
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index);
    void OnDrag(engine::Vec2 delta);
    void OnPress(bool pressed) override;
    void setAlpha(float alpha) override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;

private:
    // Starts outside 0 to 2, so the first SetSelectedIndex is not taken for a repeat and sets up
    // the widgets.
    int _selectedIndex = -99;
};
