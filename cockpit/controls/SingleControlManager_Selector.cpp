// The three-way selector: drag to choose, lights and labels, and its tutorial finger.
#include "cockpit/controls/SingleControlManager_Selector.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

using engine::Color;

// Runs the three-way selector from drags and plays its tutorial highlight. OnPress zeroes the drag
// sum, OnDrag adds to it and picks an index by direction, and SetSelectedIndex shows the matching
// light and label and turns the background. The highlight borrows the labels for the tutorial
// choice, and hideEvidenceVerb gives them back to the selected one.
void SingleControlManager_Selector::RevealWidgets() {
    backgroundWidget.Reset(Child("Background"));
    panelWidget.Reset(Child("Panel"));
    if (engine::SceneObject* f = sceneObject().FindInDescendants("finger")) fingerWidget.Reset(f->GetComponent<engine::Sprite>());
    if (fingerWidget) fingerPositionStart = engine::Vec3(fingerWidget->position, 0);
    for (int i = 0; i < 3; ++i) {
        labelWidget[i].Reset(Child("Label" + std::to_string(i)));
        greenLedWidget[i].Reset(Child("Led" + std::to_string(i)));
        orangeLedWidget[i].Reset(Child("Tut" + std::to_string(i)));
        Show(orangeLedWidget[i].get(), false);
    }
    if (fingerWidget) fingerWidget->sceneObject().SetActive(false);
}

void SingleControlManager_Selector::Awake() {
    // The reveal has to come first, as SetSelectedIndex works on the widgets it finds.
    RevealWidgets();
    SetSelectedIndex(SelectedIndexAtStart);
    AnswerMessage("OnDragStart", [](const engine::MessageArg&) {});  // the selector owns its drags
    AnswerMessage("OnDrag", [this](const engine::MessageArg& a) {
        if (engine::UiEvent* e = engine::UiEvent::From(a)) OnDrag(e->delta);
    });
    SingleControlManager::Awake();
}

void SingleControlManager_Selector::SetSelectedIndex(int index) {
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    for (int i = 0; i < 3; ++i) {
        Show(greenLedWidget[i].get(), i == index);
        Show(labelWidget[i].get(), i == index);
    }
    // Every index other than 0 and 1 takes the bottom rotation.
    if (backgroundWidget)
        backgroundWidget->rotation = index == 0 ? SelectionRotationUp : index == 1 ? SelectionRotationCenter : SelectionRotationBottom;
}

void SingleControlManager_Selector::OnPress(bool pressed) {
    // Compared before the base class handles the press; a repeated call with the same state then
    // neither clears the sum nor sends the message.
    if (pressed != isCurrentlyPressed) {
        dragTotal = engine::Vec2(0);
        // Sent on each release, even when the choice is unchanged.
        if (!pressed) sceneObject().SendMessage("OnSelectionChange");
    }
    SingleControlManager::OnPress(pressed);
}

void SingleControlManager_Selector::OnDrag(engine::Vec2 delta) {
    dragTotal += delta;
    // The squared length must pass 30, a drag of about 5.5 units, so small jitters choose nothing.
    if (dragTotal.x * dragTotal.x + dragTotal.y * dragTotal.y <= 30) return;
    // The larger axis wins and a tie counts as vertical: (4, 4) gives 0, (6, 2) gives 1 and (1,
    // -6) gives 2.
    const int index = std::fabs(dragTotal.x) > std::fabs(dragTotal.y) ? 1 : dragTotal.y > 0 ? 0 : 2;
    if (index == _selectedIndex) return;
    // Reached only when a drag changes the choice; a call to SetSelectedIndex itself is silent.
    if (auto* audio = sceneObject().GetComponent<engine::AudioSource>()) audio->Play();
    SetSelectedIndex(index);
}

void SingleControlManager_Selector::setAlpha(float a) {
    const float v = getVisibilityRatio();
    // Only the background follows the given alpha; the other parts use the visibility ratio.
    Tint(backgroundWidget.get(), Color(1, 1, 1, a));
    Tint(panelWidget.get(), Color(1, 1, 1, v));
    for (int i = 0; i < 3; ++i) {
        Tint(greenLedWidget[i].get(), Color(1, 1, 1, v));
        Tint(labelWidget[i].get(), Color(LabelColor.r, LabelColor.g, LabelColor.b, v));
    }
}

void SingleControlManager_Selector::showEvidenceVerb(const std::string& verb) {
    // The fourth character is the position: "Tut2" gives 2. Shorter verbs give 0, and the clamp
    // keeps other characters within 0 to 2.
    tutorialIndex = verb.size() > 3 ? std::clamp(verb[3] - '0', 0, 2) : 0;
    if (engine::Sprite* f = fingerWidget.get()) {
        f->SetSprite(fingerUpSpriteName);
        f->sceneObject().SetActive(true);
    }
    const float up = fingerMove.y, side = fingerMove.x;
    fingerDirection = tutorialIndex == 0 ? engine::Vec3(0, up, 0) : tutorialIndex == 1 ? engine::Vec3(side, 0, 0) : engine::Vec3(0, -up, 0);
    for (int i = 0; i < 3; ++i) {
        const bool mine = verb == "Tut" + std::to_string(i);
        Show(orangeLedWidget[i].get(), mine);
        Show(labelWidget[i].get(), mine);
    }
}

void SingleControlManager_Selector::setEvidence(float e, const std::string& /*verb*/) {
    Tint(backgroundWidget.get(), Pulse(e));
    Tint(panelWidget.get(), engine::Colors::white);
    for (int i = 0; i < 3; ++i) {
        Tint(greenLedWidget[i].get(), engine::Colors::white);
        Tint(labelWidget[i].get(), Color(TutorialLabelColor.r, TutorialLabelColor.g, TutorialLabelColor.b, e));
        Tint(orangeLedWidget[i].get(), Color(1, 1, 1, e));
    }
    engine::Sprite* f = fingerWidget.get();
    if (!f) return;
    f->sceneObject().SetActive(e > 0.15f);
    // The finger rests until e is 0.45 and arrives at 0.7. The cube makes it start slowly: at 0.6,
    // k is 0.6 and it has gone about 0.22 of the way.
    const float k = engine::Clamp01((e - 0.45f) * 4);
    const engine::Vec3 p = fingerPositionStart + fingerDirection * (k * k * k);
    f->position = engine::Vec2(p.x, p.y);
    // The pressed finger shows from 0.3 to 0.85, which covers the whole move.
    f->SetSprite(e > 0.85f || e < 0.3f ? fingerUpSpriteName : fingerdownSpriteName);
}

void SingleControlManager_Selector::hideEvidenceVerb(const std::string& /*verb*/) {
    if (fingerWidget) fingerWidget->sceneObject().SetActive(false);
    for (int i = 0; i < 3; ++i) {
        Show(orangeLedWidget[i].get(), false);
        Show(labelWidget[i].get(), i == _selectedIndex);
    }
}
