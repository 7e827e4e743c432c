// The periodic label's writes.
#include "cockpit/instruments/GUI_UpdateEvery_Label.h"

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

// Finds the label on the same scene object and funnels the derived readouts' writes through
// Target, so a missing label makes a write do nothing.
void GUI_UpdateEvery_Label::Awake() { label.Reset(sceneObject().GetComponent<engine::Label>()); }

// Looks again while no label is held, which covers a write before Awake.
engine::Label* GUI_UpdateEvery_Label::Target() {
    if (!label) label.Reset(sceneObject().GetComponent<engine::Label>());
    return label.get();
}

std::string GUI_UpdateEvery_Label::text() const { return label ? label->text() : std::string(); }

void GUI_UpdateEvery_Label::Write(std::string text) {
    if (engine::Label* l = Target()) l->SetText(std::move(text));
}

void GUI_UpdateEvery_Label::WriteIfChanged(std::string text) {
    engine::Label* l = Target();
    if (l && l->text() != text) l->SetText(std::move(text));
}
