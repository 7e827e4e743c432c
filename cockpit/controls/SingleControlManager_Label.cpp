// The value display.
#include "cockpit/controls/SingleControlManager_Label.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

// Finds the value label and its marks, and highlights them by verb. The label is the linked
// widget, else the "Value" child, else the base class's choice; its colour is kept at the reveal
// and put back by hideEvidenceVerb.
engine::Widget* SingleControlManager_Label::getBoundWidget() const {
    if (valueLabel) return valueLabel.get();
    if (engine::Widget* w = Child("Value")) return w;
    return SingleControlManager::getBoundWidget();
}

void SingleControlManager_Label::RevealWidgets() {
    valueLabel.Reset(getBoundWidget());
    if (valueLabel) valueLabelOriginalColor = valueLabel->color;
    // Only the parts the layout links are taken (and hidden); the others are left alone.
    for (auto [part, name] : {std::pair{&deltaValueLabel, "DeltaValue"}, {&down, "down"}, {&up, "up"}})
        if (*part) {
            // The layout's link only tells that the part is wanted; the child of that name takes
            // its place.
            part->Reset(Child(name));
            Show(part->get(), false);
        }
}

void SingleControlManager_Label::showEvidenceVerb(const std::string& verb) {
    Show(down.get(), verb == "down");
    Show(up.get(), verb == "up");
    // The change label goes with either mark, while any other verb hides all three.
    Show(deltaValueLabel.get(), verb == "up" || verb == "down");
}

void SingleControlManager_Label::setEvidence(float e, const std::string& /*verb*/) {
    Tint(valueLabel.get(), Pulse(e));
    Tint(up.get(), engine::Color(1, 1, 1, e));
    Tint(down.get(), engine::Color(1, 1, 1, e));
}

void SingleControlManager_Label::hideEvidenceVerb(const std::string& /*verb*/) {
    Show(deltaValueLabel.get(), false);
    Show(up.get(), false);
    Show(down.get(), false);
    Tint(valueLabel.get(), valueLabelOriginalColor);
}
