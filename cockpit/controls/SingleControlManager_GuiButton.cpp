// The page button control.
#include "cockpit/controls/SingleControlManager_GuiButton.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

// Finds the page button and its highlight frame, and runs the highlight on both. showEvidenceVerb
// picks whether the frame is seen, setEvidence pulses the colours, and hideEvidenceVerb hides the
// frame and gives the button its stored colour back.
void SingleControlManager_GuiButton::RevealWidgets() {
    // A button already held is not looked up again, so a repeated call cannot store a pulsing
    // colour as the original.
    if (!guiButton) {
        guiButton.Reset(Child("GuiButton"));
        if (guiButton)
            buttonOriginalColor = guiButton->color;
        else
            engine::Log::Error("Errore: GuiButton non trovato! [SingleControlManager_GuiButton]");
    }
    if (hasEvidenceWidget) {
        buttonEvidenceWidget.Reset(Child("buttonEvidence"));
        if (!buttonEvidenceWidget) engine::Log::Error("Errore: ButtonEvidence non trovato! [SingleControlManager_GuiButton]");
        Show(buttonEvidenceWidget.get(), false);
    }
}

engine::Widget* SingleControlManager_GuiButton::getBoundWidget() const {
    if (guiButton) return guiButton.get();
    // Answers before the reveal too, but as a const method it does not keep what it finds.
    if (engine::Widget* w = Child("GuiButton")) return w;
    return SingleControlManager::getBoundWidget();
}

void SingleControlManager_GuiButton::setIsControlEnabled(bool enabled) {
    if (!guiButton) guiButton.Reset(Child("GuiButton"));
    SingleControlManager::setIsControlEnabled(enabled);
    if (guiButton) guiButton->hitArea = enabled;
}

void SingleControlManager_GuiButton::showEvidenceVerb(const std::string& verb) {
    // Any verb but "Button" hides the frame.
    Show(buttonEvidenceWidget.get(), verb == "Button");
}

void SingleControlManager_GuiButton::setEvidence(float e, const std::string& /*verb*/) {
    Tint(guiButton.get(), Pulse(e));
    Tint(buttonEvidenceWidget.get(), Pulse(e));
}

void SingleControlManager_GuiButton::hideEvidenceVerb(const std::string& /*verb*/) {
    Show(buttonEvidenceWidget.get(), false);
    Tint(guiButton.get(), buttonOriginalColor);
}
